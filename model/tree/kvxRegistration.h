#pragma once

// Registers every report object class by class name, so that template files
// can create them. Part of the start-up sequence; safe to run more than once.
void kvxRegisterReportClasses();
