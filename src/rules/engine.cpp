#include "rules/engine.h"

namespace vms::rules {

// No context can be made, so hosts run without rules and never reach the other functions.
Engine prolog_init(uint32_t, const SystemVersion&) {
    return nullptr;
}
void prolog_term(ZULContext*) noexcept {}
void ZUL_set_name_callbacks(ZULContext&, ZULHostCallbacks&) {}
void ZUL_set_id_callbacks(ZULContext&, ZULHostCallbacks&) {}
bool ZUL_register_element(ZULContext&, std::string_view, uint32_t) {
    return false;
}
ConstantResult ZUL_define_constant(ZULContext&, std::string_view, const TypedValue&) {
    return ConstantResult::NoMemory;
}
LoadResult ZUL_main(ZULContext&, std::string_view) {
    return LoadResult::Failed;
}
void ZUL_begin_propagation(ZULContext&) {}
void ZUL_end_propagation(ZULContext&) {}
CheckResult ZUL_initial_conflict(ZULContext&, uint32_t) {
    return CheckResult::Error;
}
CheckResult ZUL_check_conflict(ZULContext&, uint32_t) {
    return CheckResult::Error;
}
ReasonResult ZUL_get_reason(const ZULContext&, std::string_view, int32_t&) {
    return ReasonResult::None;
}

}  // namespace vms::rules
