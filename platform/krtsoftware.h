#pragma once
// The display software's part number: the one constant every document,
// report and settings check of the main application uses.
namespace KrtSoftware {
constexpr const char PartNumber[] = "A7-8265";
} // namespace KrtSoftware
