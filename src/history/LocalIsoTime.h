#pragma once

#include <cstdint>
#include <string>

// Calendar seconds as local time in ISO 8601, "2026-12-16T13:05:00", without a zone: the
// history keeps the times the user saw, as the logs keep their dates.
std::string LocalIsoTime(std::int64_t seconds);
