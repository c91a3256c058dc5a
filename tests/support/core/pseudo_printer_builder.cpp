/*
 * Fills a pseudo printer block by hand, whose address serves as the printer handle. The block
 * points to the attribute list, the list to the attributes, and these to fields of the same
 * object, so the object must stay in place while the handle is used.
 */
#include "support/core/pseudo_printer_builder.h"

#include <stdexcept>

#include "base/text.h"
#include "core/spooler/spooler.h"

namespace vms::test {

PseudoPrinter::PseudoPrinter(PseudoPrinterMode mode, uint32_t version)
    : block_(std::make_unique<PseudoPrinterBlock>()),
      version_(version),
      attributes_{{PseudoAttributeId::Version, sizeof version_, &version_},
                  {PseudoAttributeId::ProfileSaved, sizeof profileSaved_, &profileSaved_}},
      attributeList_{static_cast<int32_t>(std::size(attributes_)), attributes_} {
    block_->signature = kPseudoPrinterSignature;
    block_->mode = mode;
    block_->system = EmulatedSystem::WindowsXp;
    block_->permitSelect = 1;
    block_->permitEdit = 1;
    block_->attributes = &attributeList_;
}

PseudoPrinter::PseudoPrinter(HANDLE installedPrinter, PseudoPrinterMode mode, uint32_t version)
    : PseudoPrinter(mode, version) {
    const auto driver = GetDriverInfo3(installedPrinter);
    if (!driver) throw std::runtime_error("The printer has no driver");
    CopyText(block_->driverName, driver->pName);
    CopyText(block_->driverPath, driver->pDriverPath);
    CopyText(block_->dataFile, driver->pDataFile);
    // Each name brings its own null, and the string's terminator adds the second one that ends the
    // list. The pointer is taken after the last append, since an append can move the text.
    for (const std::wstring& file : SplitNameList(driver->pDependentFiles)) dependentFiles_ += file + L'\0';
    block_->dependentFiles = dependentFiles_.c_str();
}

PseudoPrinter::~PseudoPrinter() {
    for (void* memory :
         {block_->profiles, block_->watermarks, block_->deviceOption, block_->devmode, block_->registryData}) {
        // The block owns what was put into these fields, so it must come from GlobalAlloc.
        if (memory) GlobalFree(memory);
    }
}

}  // namespace vms::test
