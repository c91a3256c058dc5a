/*
 * Reads a TOML file and its includes and presents them as one tree of SourceValues. Documents owns
 * the parsed tables, follows references and notes which keys were asked for; a SourceValue holds
 * the nodes behind one value, the strongest first. Load builds the root from all files, and Find
 * looks a key up in every layer and collects the results as the layers of a new value. Since
 * unknown keys are found by what was never searched, RejectUnusedKeys belongs after all other
 * reading.
 */
#include "tools/compiler/source.h"

#include <toml++/toml.h>

#include <algorithm>
#include <deque>
#include <set>

namespace vms {
namespace {

constexpr std::string_view kIncludeKey = "include";
constexpr std::string_view kDefinitionsKey = "define";
constexpr std::string_view kInheritKey = "like";
constexpr char kReferenceMark = '@';
constexpr int kMaxReferenceDepth = 16;

[[noreturn]] void FailAt(const toml::source_region& place, const std::string& message) {
    const std::string file = place.path ? *place.path : "";
    throw SourceError(file + ':' + std::to_string(std::max<toml::source_index>(place.begin.line, 1)) + ": " + message);
}

/// A printer's file and its includes, the strongest first.
class Documents {
public:
    const toml::table& Parse(const std::filesystem::path& file, bool strongest) {
        try {
            toml::table root = toml::parse_file(file.string());
            // A deque does not move its elements when it grows at the end, so pointers to earlier
            // tables and their nodes stay valid.
            const toml::table& kept = storage_.emplace_back(std::move(root));
            // An include goes directly behind the strongest file, so a later include beats an
            // earlier one: including a and then b gives the order own, b, a. The strongest file
            // must therefore be parsed first.
            roots_.insert(strongest ? roots_.begin() : roots_.begin() + 1, &kept);
            return kept;
        } catch (const toml::parse_error& error) {
            FailAt(error.source(), std::string(error.description()));
        }
    }

    const std::vector<const toml::node*>& Roots() const { return roots_; }

    /// What a reference stands for; any other value is itself. `depth` counts the references already followed.
    const toml::node& Follow(const toml::node& node, int& depth) const {
        const toml::value<std::string>* text = node.as_string();
        if (!text || !text->get().starts_with(kReferenceMark)) return node;
        // Sixteen references in a row are followed and the seventeenth fails, which ends a circle.
        // The count is passed by reference so that callers can carry it on into nested lists and
        // parents.
        if (++depth > kMaxReferenceDepth) FailAt(node.source(), text->get() + " refers to itself");

        // `@a.b` is looked up as the path a.b under `define`. The first file that has it wins.
        for (const toml::node* root : roots_) {
            const auto definitions = (*root->as_table())[kDefinitionsKey];
            if (const toml::node* found = definitions.at_path(text->get().substr(1)).node())
                return Follow(*found, depth);
        }
        FailAt(node.source(), text->get() + " is not defined");
    }

    /// Appends a value and, for a table, the tables that it inherits from.
    void AddLayers(const toml::node& written, std::vector<const toml::node*>& layers, int depth = 0) const {
        const toml::node& node = Follow(written, depth);
        // Only tables are layered. A plain value hides everything weaker, and a weaker plain value
        // under a table is dropped.
        if (!layers.empty() && !(node.is_table() && layers.front()->is_table())) return;
        layers.push_back(&node);

        const toml::node* parent = node.is_table() ? node.as_table()->get(kInheritKey) : nullptr;
        if (!parent) return;
        // The check follows the parent on a copy of the count, because AddLayers follows it once
        // more and would count it twice. Without the check a parent that is no table would be
        // dropped silently. Passing `depth` on lets a circle of `like` references run into the
        // limit.
        int parentDepth = depth;
        if (!Follow(*parent, parentDepth).is_table()) FailAt(parent->source(), "\"like\" must refer to a table");
        AddLayers(*parent, layers, depth);
    }

    // Puts the elements of inner lists in their place, whether written there or referred to: [1,
    // [2, 3]] gives 1, 2, 3. Each element counts its references from the depth of its list, so
    // neighbours do not add up. Elements are kept as written, and AddLayers follows them later.
    void Flatten(const toml::array& list, std::vector<const toml::node*>& elements, int depth = 0) const {
        for (const toml::node& written : list) {
            int innerDepth = depth;
            if (const toml::array* inner = Follow(written, innerDepth).as_array()) {
                Flatten(*inner, elements, innerDepth);
            } else {
                elements.push_back(&written);
            }
        }
    }

    const toml::node* Search(const toml::table& table, std::string_view key) {
        if (std::ranges::find(searched_, &table) == searched_.end()) searched_.push_back(&table);
        const toml::node* found = table.get(key);
        // An absent key inserts null, which does no harm because only addresses of existing nodes
        // are looked up.
        used_.insert(found);
        return found;
    }

    void RejectUnusedKeys() const {
        for (const toml::table* table : searched_) {
            const bool isRoot = std::ranges::find(roots_, table) != roots_.end();
            for (const auto& [key, node] : *table) {
                // `define` is accepted only at the top of a file and `like` only below it, since
                // Load does not follow a `like` of a root.
                if (used_.contains(&node) || key == (isRoot ? kDefinitionsKey : kInheritKey)) continue;
                FailAt(key.source(), "unknown key \"" + std::string(key.str()) + '"');
            }
        }
    }

private:
    std::deque<toml::table> storage_;
    std::vector<const toml::node*> roots_;
    std::vector<const toml::table*> searched_;
    std::set<const toml::node*> used_;
};

}  // namespace

struct SourceValue::Layers {
    // Shared by all values of one source, which keeps the nodes alive that they point to. It is
    // not const, so that even a const Find can record the keys asked for.
    std::shared_ptr<Documents> documents;
    std::vector<const toml::node*> nodes;  // the value itself, then the tables that it overrides

    // Needs at least one node. Load passes at least the file's own root, AddLayers always adds the
    // first node to an empty list, and Find answers nothing instead of an empty value.
    const toml::node& Top() const { return *nodes.front(); }
};

SourceValue SourceValue::Load(const std::filesystem::path& file) {
    const auto documents = std::make_shared<Documents>();
    const toml::table& own = documents->Parse(file, true);
    // The list of includes is read through the file's own table alone, before any include is
    // parsed, so it can refer only to definitions in that file. An `include` inside an included
    // file is not followed.
    const SourceValue alone(std::make_shared<Layers>(Layers{documents, {&own}}));
    for (const SourceValue& include : alone.ElementsOf(kIncludeKey)) {
        const std::filesystem::path path = file.parent_path() / include.Text();
        if (!std::filesystem::is_regular_file(path)) include.Fail("cannot find " + path.string());
        documents->Parse(path, false);
    }
    return SourceValue(std::make_shared<Layers>(Layers{documents, documents->Roots()}));
}

bool SourceValue::IsTable() const {
    return layers_->Top().is_table();
}

bool SourceValue::IsBoolean() const {
    return layers_->Top().is_boolean();
}

bool SourceValue::Boolean() const {
    if (!IsBoolean()) Fail("expected true or false");
    return layers_->Top().as_boolean()->get();
}

std::uint32_t SourceValue::Number(std::uint32_t maximum) const {
    const std::optional<std::int64_t> number = layers_->Top().value_exact<std::int64_t>();
    // The comparison is made in 64 bits, so a number too large for the result is refused before
    // the cast could cut it.
    if (!number || *number < 0 || *number > maximum) Fail("expected a number from 0 to " + std::to_string(maximum));
    return static_cast<std::uint32_t>(*number);
}

std::string SourceValue::Text(std::size_t limit) const {
    const std::optional<std::string> text = layers_->Top().value_exact<std::string>();
    if (!text) Fail("expected a text in quotes");
    // The limit itself is excluded: with a limit of 32, 31 characters pass and 32 fail.
    if (text->size() >= limit) Fail("the text is longer than " + std::to_string(limit - 1) + " characters");
    if (!std::ranges::all_of(*text, [](char character) { return character >= ' ' && character <= '~'; })) {
        Fail("only printable ASCII is allowed; name a resource string by its number for anything else");
    }
    return *text;
}

std::vector<SourceValue> SourceValue::Elements() const {
    const toml::array* list = layers_->Top().as_array();
    if (!list) Fail("expected a list");
    std::vector<const toml::node*> written;
    layers_->documents->Flatten(*list, written);

    std::vector<SourceValue> elements;
    for (const toml::node* node : written) {
        auto layers = std::make_shared<Layers>(Layers{layers_->documents});
        layers->documents->AddLayers(*node, layers->nodes);
        elements.push_back(SourceValue(layers));
    }
    return elements;
}

std::optional<SourceValue> SourceValue::Find(std::string_view key) const {
    if (!IsTable()) Fail("expected a table");
    auto found = std::make_shared<Layers>(Layers{layers_->documents});
    // The search goes on after a plain value is found, so that the keys it overrides in weaker
    // tables count as used too.
    for (const toml::node* table : layers_->nodes) {
        const toml::node* node = found->documents->Search(*table->as_table(), key);
        if (node) found->documents->AddLayers(*node, found->nodes);
    }
    return found->nodes.empty() ? std::nullopt : std::optional(SourceValue(found));
}

SourceValue SourceValue::Require(std::string_view key) const {
    const std::optional<SourceValue> value = Find(key);
    if (!value) Fail('"' + std::string(key) + "\" is missing");
    return *value;
}

std::vector<SourceValue> SourceValue::ElementsOf(std::string_view key) const {
    const std::optional<SourceValue> list = Find(key);
    return list ? list->Elements() : std::vector<SourceValue>{};
}

void SourceValue::RejectUnusedKeys() const {
    layers_->documents->RejectUnusedKeys();
}

void SourceValue::Fail(const std::string& message) const {
    // The place is that of the strongest node after following references, so a bad value is
    // reported where it is defined.
    FailAt(layers_->Top().source(), message);
}

}  // namespace vms
