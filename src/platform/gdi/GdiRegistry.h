#pragma once

#include <QIcon>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiObject.h"

class Surface;

// The drawing objects, device contexts and icons of one platform context, by handle. Handles
// are numbers handed out here, never addresses; an unknown handle finds nothing.
class GdiRegistry {
 public:
  GdiRegistry();
  GdiRegistry(const GdiRegistry&) = delete;
  GdiRegistry& operator=(const GdiRegistry&) = delete;

  // The registry of the platform context in use; null without one, so that drawing calls made
  // after the platform is gone fail harmlessly.
  static GdiRegistry* Current();

  HGDIOBJ Add(GdiObject object);
  GdiObject* Find(HGDIOBJ handle);
  // FALSE for stock objects, selected objects and unknown handles.
  bool Delete(HGDIOBJ handle);
  // The stock object, or 0 for an index that has none.
  HGDIOBJ Stock(int index) const;
  // The 1 x 1 bitmap every memory context starts with.
  HGDIOBJ DefaultBitmap() const { return defaultBitmap_; }

  HDC AddDc(std::unique_ptr<DeviceContext> dc);
  DeviceContext* FindDc(HDC handle);
  // Deselects everything the context holds and forgets it.
  bool DeleteDc(HDC handle);
  // Puts an object into a context; returns the object of that kind it replaces, or 0.
  HGDIOBJ Select(DeviceContext& dc, HGDIOBJ handle);

  // Icons, shared by resource name.
  HICON AddIcon(const QString& name, const QIcon& icon);
  HICON FindIconByName(const QString& name) const;
  QIcon Icon(HICON handle) const;

  GdiCounts Counts() const;

  // The surfaces that windows hand over to be drawn on, by window handle; a window takes its
  // surface back before the surface goes.
  void AttachSurface(HWND window, Surface* surface) { surfaces_[window] = surface; }
  void DetachSurface(HWND window) { surfaces_.erase(window); }
  Surface* FindSurface(HWND window) const;

 private:
  std::uintptr_t NextHandle() { return nextHandle_++; }
  HGDIOBJ AddStock(GdiObject object);
  void Deselect(HGDIOBJ handle);

  std::map<std::uintptr_t, GdiObject> objects_;
  std::map<std::uintptr_t, std::unique_ptr<DeviceContext>> dcs_;
  std::map<std::uintptr_t, QIcon> icons_;
  std::map<QString, std::uintptr_t> iconNames_;
  std::map<HWND, Surface*> surfaces_;
  std::array<HGDIOBJ, SYSTEM_FONT + 1> stock_{};
  HGDIOBJ defaultBitmap_ = 0;
  std::uintptr_t nextHandle_ = 0x100;
};
