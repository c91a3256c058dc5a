// Copies of the library's answers. They keep its layouts and outlive the callback.
#pragma once

#include <vector>

#include "device/protocol/library_interface.h"
#include "device/protocol/wire_memory.h"

namespace vms {

template <typename Shape>
struct Answer : Shape {
    wire::Memory memory;
};

template <typename Shape>
using Answers = std::vector<Answer<Shape>>;

/// In the copy an attribute has no value when its status says so, and when its id is not one that this kind of answer
/// carries. A typed list of an unknown type has no elements. Throws std::bad_alloc.
Answer<wire::AnswerList> CopyAnswer(const wire::AnswerList& answer);
Answer<wire::AttributeList> CopyAnswer(const wire::AttributeList& answer);
Answer<wire::AttributeTable> CopyAnswer(const wire::AttributeTable& answer);
Answer<wire::TypedList> CopyAnswer(const wire::TypedList& answer);
Answer<wire::Packet> CopyAnswer(const wire::Packet& answer);
Answer<wire::IdList> CopyAnswer(const wire::IdList& answer);
Answer<wire::CountList> CopyAnswer(const wire::CountList& answer);
Answer<wire::ObjectIds> CopyAnswer(const wire::ObjectIds& answer);
Answer<wire::Value> CopyAnswer(const wire::Value& answer);

}  // namespace vms
