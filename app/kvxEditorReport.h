#pragma once

class TkvxReport;

// The settings the editor's main window stores with its report. kvxtool
// gives its reports the same, so that it saves templates as the editor does.
void kvxApplyEditorReportSettings(TkvxReport &report);
