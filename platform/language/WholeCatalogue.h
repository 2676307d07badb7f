#pragma once

// Whether a compiled catalogue (.qm) is whole: every block, context table,
// hash entry and message that a lookup reads lies inside the file. Qt's reader
// trusts the file's offsets; a catalogue cut short or with changed bytes
// would have it read past the file's end.

#include <QByteArrayView>

namespace platform {

bool IsWholeCatalogue(QByteArrayView data);

}  // namespace platform
