/*
 * Checks the structure of a compiled catalogue without translating anything from it.
 * IsWholeCatalogue compares the magic bytes, walks the tagged blocks and remembers where contexts,
 * hashes and messages lie. Only after that walk does it follow the offsets inside them, since the
 * blocks may come in any order. Bytes carries the bounds: each read is preceded by a Has on the
 * same run, and the first check that fails rejects the whole catalogue.
 */
#include "WholeCatalogue.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<unsigned char, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of a catalogue, and the tags of a message's fields.
enum Block : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};
enum Tag : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

// A run of bytes that reads big-endian numbers only inside itself.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    // Subtracts instead of adding at and n, so a huge length from the file cannot wrap around and
    // seem to fit.
    bool Has(std::size_t at, std::size_t n) const { return at <= size_ && n <= size_ - at; }
    // Does not check bounds itself; callers ask Has first. The bytes 0x01 0x02 read with width 2
    // give 0x0102, which is 258.
    std::uint32_t Read(std::size_t at, int width) const {
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i) {
            v = (v << 8) | data_[at + std::size_t(i)];
        }
        return v;
    }
    Bytes Part(std::size_t at, std::size_t n) const { return {data_ + at, n}; }

private:
    const unsigned char* data_;
    std::size_t size_;
};

// Each slot of the context table leads to names (a length byte, then the
// name) ended by a zero length.
bool ContextsAreWhole(const Bytes& b) {
    if (!b.Has(0, 2)) {
        return false;
    }
    const std::size_t slotCount = b.Read(0, 2);
    if (slotCount == 0 || !b.Has(2, 2 * slotCount)) {
        return false;
    }
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const std::size_t offset = b.Read(2 + 2 * slot, 2);
        if (offset == 0) {
            continue;
        }
        // Offsets count in units of two bytes from the end of the slot table. With 3 slots and an
        // offset of 4, the names start at 2 + 6 + 8 = 16.
        std::size_t at = 2 + 2 * slotCount + 2 * offset;
        for (;;) {
            if (!b.Has(at, 1)) {
                return false;
            }
            const std::size_t length = b.Read(at, 1);
            ++at;
            if (length == 0) {
                break;
            }
            if (!b.Has(at, length)) {
                return false;
            }
            at += length;
        }
    }
    return true;
}

// A message's fields up to its end tag, as a lookup walks them.
bool MessageIsWhole(const Bytes& b, std::size_t at) {
    // Each pass consumes at least the tag byte, so the walk ends even on damaged data: at an end
    // tag, an unknown tag or the end of the block.
    for (;;) {
        if (!b.Has(at, 1)) {
            return false;
        }
        const unsigned char tag = static_cast<unsigned char>(b.Read(at, 1));
        ++at;
        switch (tag) {
            case kEnd:
                return true;
            case kObsolete1:
                if (!b.Has(at, 4)) {
                    return false;
                }
                at += 4;
                break;
            case kTranslation:
            case kSourceText:
            case kContext:
            case kComment: {
                if (!b.Has(at, 4)) {
                    return false;
                }
                const std::uint32_t length = b.Read(at, 4);
                at += 4;
                // This has to come before the checks below: the marker is an odd number and larger
                // than any block, so it would be refused as a length. No bytes follow it, and the
                // next tag is read right after.
                if (tag == kTranslation && length == 0xFFFFFFFFu) {
                    break;  // no translation
                }
                // Translations are stored as UTF-16, two bytes a unit, so an odd length cannot be
                // right. The other texts may have any length.
                if ((tag == kTranslation && (length & 1)) || !b.Has(at, length)) {
                    return false;
                }
                at += length;
                break;
            }
            default:
                return true;  // a lookup stops at a field it does not know
        }
    }
}

}  // namespace

bool IsWholeCatalogue(QByteArrayView data) {
    const Bytes file(reinterpret_cast<const unsigned char*>(data.data()), std::size_t(data.size()));
    if (!file.Has(0, kMagic.size()) ||
        std::memcmp(data.data(), kMagic.data(), kMagic.size()) != 0) {
        return false;
    }
    // A block the file does not have stays at size zero. If one comes twice, the later one is the
    // one checked.
    Bytes contexts(nullptr, 0), hashes(nullptr, 0), messages(nullptr, 0);
    std::size_t at = kMagic.size();
    while (file.Has(at, 5)) {
        const unsigned char block = static_cast<unsigned char>(file.Read(at, 1));
        const std::size_t length = file.Read(at + 1, 4);
        at += 5;
        // A zero tag or an empty block ends the walk without failing; what was gathered so far is
        // still checked below.
        if (block == 0 || length == 0) {
            break;
        }
        if (!file.Has(at, length)) {
            return false;
        }
        const Bytes part = file.Part(at, length);
        switch (block) {
            case kContexts:
                contexts = part;
                break;
            case kHashes:
                hashes = part;
                break;
            case kMessages:
                messages = part;
                break;
            case kDependencies:
                return false;  // would load further files by name
            case kNumerusRules:
            case kLanguage:
                break;
            default:
                return false;
        }
        at += length;
    }
    if (contexts.Size() != 0 && !ContextsAreWhole(contexts)) {
        return false;
    }
    if (hashes.Size() % 8 != 0) {
        return false;
    }
    // An entry is eight bytes: a four-byte hash, then the four-byte offset of its message within
    // the message block. Entries without a message block fail here, as even offset 0 lies outside
    // an empty run.
    for (std::size_t entry = 0; entry < hashes.Size(); entry += 8) {
        if (!MessageIsWhole(messages, hashes.Read(entry + 4, 4))) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
