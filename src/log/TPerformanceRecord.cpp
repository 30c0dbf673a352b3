#include "log/TPerformanceRecord.h"

TPerformanceRecord::TPerformanceRecord(std::int16_t minutes, LogDate date)
    : Minutes(minutes), Date(date) {}
