#include "log/TPerformanceArray.h"

#include <typeinfo>

#include "log/TPerformanceRecord.h"

void TPerformanceArray::GetRecord(int index, std::int16_t& minutes, LogDate& date) const {
  // The class number says what an entry is, at a fraction of the cost of a dynamic_cast; a save
  // asks for every entry of the log.
  const Object& item = At(index);
  if (item.IsA() != PerformanceRecordClass) throw std::bad_cast();
  const auto& record = static_cast<const TPerformanceRecord&>(item);
  minutes = record.Minutes;
  date = record.Date;
}
