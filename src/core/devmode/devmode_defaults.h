#pragma once

#include <memory>

#include "vocabulary/full_devmode.h"

namespace vms {

class CoreInstance;
struct DeviceDescription;

/// What the core's watermark block starts with. No dialog offers either value, but a DEVMODE may hold them.
inline constexpr std::int32_t kUnsetWatermarkSize = 600;
inline constexpr std::int16_t kUnsetWatermarkAngle = 0;

inline constexpr COLORREF kWatermarkGrey = RGB(0x80, 0x80, 0x80);

/// Names the driver and the device in the header, and states the printer's full size
/// (CoreInstance::GetFullDevmodeSize). The block offsets and the sizes of the model part and the extension area stay.
void FillPrivateHeader(const DeviceDescription& description, std::uint32_t fullSize, FullDevmode& devmode);

/// The core's default of the hook of that name. False without a description or a paper list.
bool SetPublicDevmodeDefaults(CoreInstance& core, FullDevmode& devmode);

/// Gives one block the core's defaults. Those of the job block follow the public part.
void SetBlockDefaults(CoreInstance& core, FullDevmode& devmode, Block block);

/// The defaults of the core and the model, without the configuration file. Null when they cannot be had.
std::unique_ptr<FullDevmode> BuildBuiltInDefaults(CoreInstance& core);

/// The defaults that the configuration file holds; null when it has none that can be used.
std::unique_ptr<FullDevmode> ReadConfiguredDefaults(CoreInstance& core);

}  // namespace vms
