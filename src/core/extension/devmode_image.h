#pragma once

#include "base/bytes.h"
#include "platform/handles.h"
#include "vocabulary/full_devmode.h"

namespace vms {

struct HookServices;

/// A DEVMODE as an extension module reads it: one block with the public part, the private part, the model part and
/// the room behind it, as long as the DEVMODE says. While it lives, the services read a pointer to it as this block,
/// and take the module's area from it.
///
///     DevmodeImage image(services, devmode);
///     module.initDevmode(&services, image.Devmode());
///     image.TakeBack(devmode);
class DevmodeImage : Immovable {
public:
    DevmodeImage(HookServices& services, const FullDevmode& devmode);
    /// A DEVMODE already laid out, as an earlier driver's layout is.
    DevmodeImage(HookServices& services, Bytes bytes);
    /// A block of that full size, zeroed, in which DEVMODEs are laid out later.
    DevmodeImage(HookServices& services, size_t size);
    ~DevmodeImage();

    DEVMODEW* Devmode() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
    ByteSpan Bytes() { return bytes_; }

    /// Lays that DEVMODE out in the block where it stands, as far as the block reaches; the block's rest is zeroed.
    void LayOut(const FullDevmode& devmode);
    /// What the module has changed, up to the room and in it.
    void TakeBack(FullDevmode& devmode) const;

private:
    HookServices& services_;
    vms::Bytes bytes_;
};

}  // namespace vms
