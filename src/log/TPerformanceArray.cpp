#include "log/TPerformanceArray.h"

#include "log/TPerformanceRecord.h"

void TPerformanceArray::GetRecord(int index, std::int16_t& minutes, LogDate& date) const {
  const auto& record = dynamic_cast<const TPerformanceRecord&>(At(index));
  minutes = record.Minutes;
  date = record.Date;
}
