#pragma once

class QMutex;

// The one process-wide lock held while a template is read into an object of
// a report whose engine options ask for thread safety (report files and
// copies alike). Take it with a QMutexLocker.
QMutex &kvxTemplateReadLock();
