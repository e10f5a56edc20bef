#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

/// Writes a sheet of pictures for every motorbike model whose name contains `filter`, one of the rider's clips on each
/// ("Clips"), one of the shop's item pictures ("Items") and one of each "Showroom". It needs a drawing device.
void WriteMotorbikeGallery(const std::filesystem::path& folder, const std::string& filter);

}  // namespace vantrel
