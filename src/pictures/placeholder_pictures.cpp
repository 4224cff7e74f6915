// Temporary bodies until the picture commands land; removed by the pictures work.
#include "pictures/pictures.h"
namespace tw {
Entry SavePicture(Editor&, Device&) { return Entry::EnterEditor; }
Entry SavePictureAs(Editor&, Device&) { return Entry::EnterEditor; }
Entry LoadPicture(Editor&, Device& dev) { RaiseError(dev, kFileNotFound); return Entry::ShowTitle; }
}  // namespace tw
