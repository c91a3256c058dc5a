#pragma once

#include <string>
#include <vector>

namespace vms {

class DriverContext;

/// What an add-in's .CPI file says about it.
struct AddinInfoRecord {
    std::wstring path;
    std::wstring productName;
    std::wstring version;
    std::wstring copyright;
    std::wstring date;
    std::wstring files;  ///< One a line.
    std::wstring description;
    bool signatureValid = false;
};

AddinInfoRecord ReadAddinInfo(const std::wstring& cpiPath);

/// Tells about the add-ins that are switched on for the printer.
class CmGetAddinInfo {
public:
    explicit CmGetAddinInfo(DriverContext& context) : context_(context) {}

    bool HasAddins() const;
    std::vector<AddinInfoRecord> GetInfoRecords() const;

private:
    DriverContext& context_;
};

}  // namespace vms
