/*
 * Defines the single log pointer; it owns no log until something assigns one.
 */
#include "log/RunLog.h"

std::unique_ptr<TPerformanceArray> RunLog;
