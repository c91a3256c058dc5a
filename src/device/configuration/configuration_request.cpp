#include "device/configuration/configuration_request.h"

namespace vms {
namespace {

using enum wire::Attribute;
using wire::kEngineObject;
using wire::kJobServiceObject;
using wire::kSystemObject;

struct Question {
    wire::ObjectId object;
    wire::Attribute attribute;
    bool asked = true;
};

void Ask(ConfigurationRequest& request, std::initializer_list<Question> questions) {
    for (const Question& question : questions) {
        if (question.asked) request.pairs.push_back({question.object, question.attribute});
    }
}

void AskSourceNames(ConfigurationRequest& request) {
    for (const SourceNameKey& name : std::span(kSourceNameKeys).first(kNamedSourceCount)) {
        request.sourceNameKeys.push_back(name.key);
    }
}

void AskPrinterController(ConfigurationRequest& request, const ModelFacts& facts) {
    const bool universal = facts.has(Feature::UniversalDriver);
    Ask(request, {{kEngineObject, SourceStatus},
                  {kEngineObject, SourceUnits},
                  {kSystemObject, DataEntries},
                  {kJobServiceObject, DuplexModes, facts.HasDuplex()},
                  {kJobServiceObject, JobCapabilities},
                  {kEngineObject, InstalledOptions, facts.has(Feature::QueryInstalledOptions)},
                  {kSystemObject, Authentication, facts.has(Feature::DepartmentManagement)},
                  {kEngineObject, UnitGroups, universal},
                  {kEngineObject, FinishingFunctions, universal},
                  {kEngineObject, SourceGroups, universal}});
    AskSourceNames(request);
    request.checkProductName = !universal && facts.Family() != PdlFamily::Torv4;
    request.listProfiles = request.readCalibration = facts.description.IsColor() && !universal;
}

void AskMultifunctionController(ConfigurationRequest& request, const ModelFacts& facts) {
    const bool color = facts.description.IsColor();
    const bool dataEntries =
        facts.has(Feature::MemoryOption) || (facts.TakesStorage() && facts.has(Feature::StorageFromDataEntries));
    Ask(request, {{kEngineObject, InstalledOptions},
                  {kSystemObject, Authentication},
                  {kEngineObject, SourceStatus},
                  {kEngineObject, SourceUnits},
                  {kEngineObject, facts.has(Feature::QueryUnitGroups) ? UnitGroups : FinishingUnits},
                  {kEngineObject, OutputUnits},
                  {kSystemObject, Version},
                  {kJobServiceObject, DuplexModes, facts.HasDuplex()},
                  {kSystemObject, DataEntries, dataEntries},
                  {kJobServiceObject, JobCapabilities},
                  {kJobServiceObject, SecureWatermark},
                  {kJobServiceObject, Resolutions},
                  {kEngineObject, ColorPriority, color}});
    request.checkProductName = true;
    request.listProfiles = color;
    request.readCalibration = color && facts.has(Feature::HostRendering);
}

}  // namespace

ConfigurationRequest BuildConfigurationRequest(const ModelFacts& facts) {
    ConfigurationRequest request;
    Ask(request, {{kSystemObject, ProductName}});
    if (facts.has(Feature::NoDeviceQuery)) {
        using enum wire::ItemProperty;
        Ask(request, {{kJobServiceObject, DuplexModes}, {kEngineObject, NamedValues}, {kEngineObject, SourceStatus}});
        request.itemProperties = {First, Second, Text, Last};
        AskSourceNames(request);
        return request;
    }

    request.query = true;
    request.readMailboxStorage = facts.TakesStorage();
    if (facts.has(Feature::PrinterController)) {
        AskPrinterController(request, facts);
    } else {
        AskMultifunctionController(request, facts);
    }
    request.listMailboxes = IsPresent(facts.description.features.finishing.mailbox);
    Ask(request, {{kEngineObject, PunchDie, facts.has(Feature::QueryDieName)},
                  {kJobServiceObject, SecurityFunctions, facts.has(Feature::SecuredPrintOption)}});
    return request;
}

}  // namespace vms
