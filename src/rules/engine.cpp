#include "rules/engine.h"

#include <new>

#include "rules/builtins/builtins.h"
#include "rules/context.h"
#include "rules/reader/consult.h"
#include "rules/reader/expansion.h"
#include "rules/reader/image_loader.h"
#include "rules/reader/lexer.h"
#include "rules/reader/logical_tree.h"
#include "rules/reader/simplify.h"
#include "rules/solver/element_values.h"
#include "rules/solver/query.h"
#include "rules/store/error.h"
#include "rules/store/operators.h"
#include "rules/trace/printer.h"

namespace vms::rules {
namespace {

constexpr uint32_t kReportedOptions = option::kDumpKinds | option::kUnboundMode | option::kReservedReported |
                                      option::kTrace | option::kDumpFunctors | option::kDumpAddresses;

// Minor versions of Windows 4.x.
constexpr uint32_t kWindows95 = 0;
constexpr uint32_t kWindows98 = 10;
constexpr uint32_t kWindowsMe = 90;

Environment DetectPlatform(uint32_t options, const SystemVersion& system) {
    if (options & option::kWindows9x) return {.win95 = true, .win98 = true};
    if (options & option::kWindowsNt4) return {.winNt = true};
    if (options & option::kWindows2000) return {.win2k = true};

    if (system.platform == SystemVersion::Platform::WindowsNt) {
        return {.winNt = system.majorVersion == 4, .win2k = system.majorVersion == 5};
    }
    if (system.platform == SystemVersion::Platform::Windows9x && system.majorVersion == 4) {
        return {.win95 = system.minorVersion == kWindows95,
                .win98 = system.minorVersion == kWindows98 || system.minorVersion == kWindowsMe};
    }
    return {};
}

void DetectHost(ZULContext& context) {
    Environment& environment = context.environment;
    const bool platformKnown = environment.win95 || environment.win98 || environment.winNt || environment.win2k;
    environment.foliamixer = !platformKnown && context.host.ByName().IsFoliamixerHost();
    if (!platformKnown && !environment.foliamixer) environment.winNt = true;
    environment.sdk = context.host.ByName().IsSdkHost();
}

void Record(ZULContext& context, const EngineError& error) {
    context.errorCode = static_cast<int32_t>(error.code);
    context.errorLine = context.line;
    context.errorText = error.text;
}

template <typename Answer, typename Work>
Answer CatchingErrors(ZULContext& context, Answer onError, const Work& work) {
    try {
        return work();
    } catch (const EngineError& error) {
        Record(context, error);
    } catch (const std::bad_alloc&) {
        Record(context, EngineError(ErrorCode::OutOfMemory, "xmalloc"));
    }
    return onError;
}

// A rule's message box lets window messages through, so the host can call in while a query's marks are in use.
template <typename Answer, typename Work>
Answer RunningRules(ZULContext& context, Answer onError, const Work& work) {
    if (context.busy) return onError;
    const ScopedFlag busy(context.busy);
    return CatchingErrors(context, onError, work);
}

ZULFunctor* FindElement(const ZULContext& context, uint32_t id) {
    const auto element = context.elementsById.find(id);
    return element == context.elementsById.end() ? nullptr : element->second;
}

}  // namespace

Engine prolog_init(uint32_t options, const SystemVersion& system) {
    try {
        Engine context(std::make_unique<ZULContext>().release());
        context->options = options;
        context->environment = DetectPlatform(options, system);
        DefineDefaultAbbreviations(context->terms);
        LoadBuiltinOperators(context->terms);
        DeclareBuiltins(*context);
        ConsultPrelude(*context);
        return context;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void prolog_term(ZULContext* context) noexcept {
    std::default_delete<ZULContext>()(context);
}

void ZUL_set_options(ZULContext& context, uint32_t options) {
    context.options = options;
}

uint32_t ZUL_get_options(const ZULContext& context) {
    return context.options & kReportedOptions;
}

void ZUL_set_name_callbacks(ZULContext& context, ZULHostCallbacks& callbacks) {
    context.host.SetByName(callbacks);
}

void ZUL_set_id_callbacks(ZULContext& context, ZULHostCallbacks& callbacks) {
    context.host.SetById(callbacks);
}

bool ZUL_register_element(ZULContext& context, std::string_view name, uint32_t id) {
    return CatchingErrors(context, false, [&] {
        ZULFunctor& element = context.terms.ElementNamed(context.terms.InternName(name));
        element.elementId = id;
        context.elementsById.emplace(id, &element);
        return true;
    });
}

ConstantResult ZUL_define_constant(ZULContext& context, std::string_view name, const TypedValue& value) {
    context.constantsDefined = true;
    return CatchingErrors(context, ConstantResult::NoMemory, [&] {
        if (!IsConstantName(name)) return ConstantResult::BadName;
        ZULFunctor& constant = context.terms.ElementNamed(context.terms.InternName(name));
        if (constant.local) return ConstantResult::BadName;
        if (constant.constantValue) return ConstantResult::AlreadyDefined;
        if (value.kind == ValueType::Text && !IsConstantName(value.text)) return ConstantResult::BadValue;

        constant.constantValue = TermOf(context.terms, value);
        return constant.constantValue ? ConstantResult::Defined : ConstantResult::BadValue;
    });
}

LoadResult ZUL_main(ZULContext& context, std::string_view rules) {
    return RunningRules(context, LoadResult::Failed, [&] {
        DetectHost(context);
        if (IsImage(rules)) {
            LoadRuleImage(context, rules);
        } else if (!rules.empty() && rules.front() != '\0' && IsImage(rules.substr(1))) {
            return LoadResult::Failed;
        } else {
            Consult(context, rules);
        }

        if (!context.HasOption(option::kRawRules)) {
            ExpandClauses(context);
            if (context.constantsDefined) SubstituteConstants(context);
        }
        if (context.HasOption(option::kLogicalTree)) TranslateLogicalTrees(context);
        if (context.HasOption(option::kTrace)) DumpAfterLoad(context);
        return LoadResult::Loaded;
    });
}

void ZUL_begin_propagation(ZULContext& context) {
    if (context.busy) return;
    context.inBatch = true;
    for (ZULFunctor& functor : context.terms.Functors()) {
        functor.applied = false;
        functor.localValue = nullptr;
        if (functor.rows) functor.rows->local.clear();
    }
    context.valueArena.Release();
}

void ZUL_end_propagation(ZULContext& context) {
    if (context.busy) return;
    context.inBatch = false;
    for (ZULFunctor& functor : context.terms.Functors()) functor.applied = false;
}

CheckResult ZUL_initial_conflict(ZULContext& context, uint32_t id) {
    return RunningRules(context, CheckResult::Error, [&] {
        ZULFunctor* element = FindElement(context, id);
        return element && InitialConflict(context, *element) ? CheckResult::Passed : CheckResult::Failed;
    });
}

CheckResult ZUL_check_conflict(ZULContext& context, uint32_t id) {
    return RunningRules(context, CheckResult::Error, [&] {
        ZULFunctor* element = FindElement(context, id);
        if (!element) return CheckResult::UnknownElement;
        return CheckConflict(context, *element) ? CheckResult::Passed : CheckResult::Failed;
    });
}

ReasonResult ZUL_get_reason(const ZULContext& context, std::string_view name, int32_t& reason) {
    const Atom* atom = context.terms.Find(name);
    if (!atom || !atom->reason) return ReasonResult::None;
    if (!atom->reason->IsInteger()) return ReasonResult::NotAnInteger;
    reason = atom->reason->value;
    return ReasonResult::Found;
}

ErrorRecord LastError(const ZULContext& context) {
    return {context.errorCode, context.errorLine, context.errorText.View()};
}

}  // namespace vms::rules
