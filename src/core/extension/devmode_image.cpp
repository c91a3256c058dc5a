/*
 * Flattens a DEVMODE and its extension into one block and lists that block in the services for as
 * long as the image lives. The constructors all end in the one that takes bytes, which does the
 * listing.
 */
#include "core/extension/devmode_image.h"

#include <algorithm>
#include <utility>

#include "core/extension/hook_services.h"

namespace vms {

DevmodeImage::DevmodeImage(HookServices& services, const FullDevmode& devmode)
    : DevmodeImage(services, [&] {
          vms::Bytes bytes(kFullDevmodeBaseSize + devmode.extension.size());
          const auto rest = std::ranges::copy(BytesOf(devmode), bytes.begin()).out;
          std::ranges::copy(devmode.extension, rest);
          return bytes;
      }()) {}

DevmodeImage::DevmodeImage(HookServices& services, vms::Bytes bytes) : services_(services), bytes_(std::move(bytes)) {
    // The list holds a view of the block, not a copy, so bytes_ must keep its size and address
    // until the destructor removes the entry by its start address.
    services_.images.push_back(bytes_);
}

DevmodeImage::DevmodeImage(HookServices& services, size_t size)
    : DevmodeImage(services, vms::Bytes(std::max<size_t>(size, kFullDevmodeBaseSize))) {}

DevmodeImage::~DevmodeImage() {
    std::erase_if(services_.images, [&](ByteSpan image) { return image.data() == bytes_.data(); });
}

void DevmodeImage::LayOut(const FullDevmode& devmode) {
    const auto room = std::ranges::copy(BytesOf(devmode), bytes_.begin()).out;
    // With room for 60 bytes, an extension of 100 is cut to 60, and one of 20 is followed by 40
    // zeros.
    const size_t kept = std::min<size_t>(devmode.extension.size(), bytes_.end() - room);
    std::fill(std::copy_n(devmode.extension.begin(), kept, room), bytes_.end(), 0);
}

void DevmodeImage::TakeBack(FullDevmode& devmode) const {
    const ByteView image = bytes_;
    std::ranges::copy(image.first(kFullDevmodeBaseSize), WritableBytesOf(devmode).begin());
    // The extension takes the length of the room, whatever it was before.
    devmode.extension.assign(image.begin() + kFullDevmodeBaseSize, image.end());
}

}  // namespace vms
