#pragma once

// The tags of the text and frame toolbar controls: the formatting commands
// dispatch on them, and the entries of the drop-downs carry them too.
enum TkvxToolTag : int {
    ttFontName = 0,
    ttFontSize = 1,
    ttBold = 2,
    ttItalic = 3,
    ttUnderline = 4,
    ttFontColor = 5,
    ttHighlight = 6,
    ttAlignLeft = 7,
    ttAlignCenter = 8,
    ttAlignRight = 9,
    ttAlignBlock = 10,
    ttAlignTop = 11,
    ttAlignMiddle = 12,
    ttAlignBottom = 13,
    ttFrameTop = 20,
    ttFrameBottom = 21,
    ttFrameLeft = 22,
    ttFrameRight = 23,
    ttFrameAll = 24,
    ttFrameNo = 25,
    ttFillColor = 26,
    ttFrameColor = 27,
    ttFrameStyle = 28,
    ttFrameWidth = 29,
    ttRotation = 30,
    ttSetToGrid = 31,
    ttFrameEdit = 32,
    ttStyle = 33,
    ttDotMatrixFirst = 34, // 34 to 42: the dot-matrix font style bits
    ttDotMatrixLast = 42,
    ttFontDialog = 43,
    ttFillEdit = 44,
    ttTool = 1000,         // the object tool buttons
};
