#pragma once

#include <QString>
#include <exception>

// How reading or writing a template went, for a caller that shows the user
// one message (the designer's Open and Save, kvxtool), whichever way the
// report met the trouble: messages collected in Errors, a message box, an
// error raised under simReThrow, a file that cannot be opened or written.
struct TkvxFileResult
{
    // The file was read (a load, also one that collected messages) or
    // written completely (a save).
    bool Done = false;
    // A dialog was cancelled: nothing was read or written, nothing to say.
    bool Cancelled = false;
    // The one text to show, empty when there is nothing to tell: the load's
    // messages under "clErrors", or the error that stopped the operation.
    QString Message;
    // The report has shown Message in its error box already (simMessageBoxes).
    bool Shown = false;

    bool NeedsShowing() const { return !Message.isEmpty() && !Shown; }

    // A failure with the message of the exception being handled.
    static TkvxFileResult FromCurrentException();
};

// The user-visible text of an error raised by the program or the platform.
QString kvxErrorMessage(const std::exception &error);
