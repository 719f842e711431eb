#pragma once

class TkvxPictureView;

// Asks for an image file and loads it into the picture object; true when the
// picture was replaced. A file whose bytes are no picture is reported and
// changes nothing; a cancelled dialog changes nothing.
bool kvxEditPictureFile(TkvxPictureView *view);
