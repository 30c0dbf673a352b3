#pragma once

// The machine's load for a run that holds the battery's power: the program decides how busy
// the processor is to be, the platform keeps every core that busy with worker threads.

// 0 (no load, the workers end within a tenth of a second) to 1 (every core busy). Under the
// manual clock no thread runs; the duty is only kept for the test to read.
void SetLoadDuty(double duty);
// The duty asked for last.
double GetLoadDuty();
