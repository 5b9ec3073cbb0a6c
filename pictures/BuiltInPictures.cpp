#include "pictures/BuiltInPictures.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser must be.
static void InitialisePictureResources() { Q_INIT_RESOURCE(pictures); }

namespace Pictures {

void RegisterBuiltInPictures() { InitialisePictureResources(); }

}  // namespace Pictures
