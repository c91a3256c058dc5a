/*
 * Loads compiled rules from an ELF container into the context's program. The section table is
 * located first, then the strings, elements and atoms are read into tables, because the clause
 * stream refers to them by offset or index. The stream holds terms in prefix form, which are
 * rebuilt recursively and stored one clause at a time. Malformed input raises a load error, and
 * clauses stored before that point are not rolled back here.
 */
#include "rules/reader/image_loader.h"

#include <map>
#include <set>

#include "rules/reader/preprocessor.h"
#include "rules/store/error.h"

namespace vms::rules {
namespace {

// The container is little-endian, as ELF32 has it; everything inside the sections is big-endian.
constexpr std::string_view kMagic = "\177ELF";
// Byte positions within the ELF32 file header and section headers. Only these fields are read, so
// other header fields have no effect on loading.
constexpr size_t kHeaderSize = 52;
constexpr size_t kSectionTableOffsetAt = 32;
constexpr size_t kSectionHeaderSizeAt = 46;
constexpr size_t kSectionCountAt = 48;
constexpr size_t kNamesSectionAt = 50;
constexpr size_t kSectionHeaderSize = 40;
constexpr size_t kSectionNameAt = 0;
constexpr size_t kSectionOffsetAt = 16;
constexpr size_t kSectionSizeAt = 20;

// The top bit of a 16-bit element record marks a property; the other 15 bits are the name's string
// offset. 0x8012 is a property whose name starts at 0x12, so element names must start below
// 0x8000.
constexpr size_t kPropertyRecord = 0x8000;

// The byte that opens each term. These codes have their own layout in the stream; other values are
// looked up in the table of standard functors, so the two sets must not overlap.
enum class Code : uint8_t {
    Variable = 0x00,
    Anonymous = 0x01,
    Integer = 0x02,
    Element = 0x03,
    ListCell = 0x04,
    Nil = 0x05,
    AlternateElement = 0x06,
    Atom = 0x07,
    NamedFunctor = 0x08,
    AndGroup = 0x09,
    NoPropagateHead = 0x38,
    SharedCondition = 0xFD,
    MemberGroup = 0xFE,
    End = 0xFF,
};

// A code that implies both name and arity, so the stream carries nothing but the arguments after
// it.
struct StandardFunctor {
    uint8_t code;
    std::string_view name;
    size_t arity;
};

// In order of code. 0x50 stands where `==` would belong, but has always been read as `\==`.
constexpr StandardFunctor kStandardFunctors[] = {
    {0x0A, "show", 3},
    {0x0B, "enable", 3},
    {0x0C, "readonly", 3},
    {0x0D, "sstatus", 2},
    {0x0E, "sstatus", 4},
    {0x0F, "reason", 3},
    {0x10, "sreason", 3},
    {0x11, "reason", 1},
    {0x12, "sreason", 1},
    {0x13, "not", 1},
    {0x14, ",", 2},
    {0x15, "|", 2},
    {0x16, "action", 2},
    {0x17, "action", 3},
    {0x18, "status", 2},
    {0x19, "message", 1},
    {0x1A, "disable_element", 2},
    {0x1B, "enable_element", 2},
    {0x1C, "show_element", 2},
    {0x1D, "hide_element", 2},
    {0x1E, "status", 4},
    {0x1F, "+", 2},
    {0x20, "-", 2},
    {0x21, "*", 2},
    {0x22, "/", 2},
    {0x23, "mod", 2},
    {0x24, "+", 1},
    {0x25, "-", 1},
    {0x26, "/\\", 2},
    {0x27, "\\/", 2},
    {0x28, "~", 1},
    {0x29, "=:=", 2},
    {0x2A, "=\\=", 2},
    {0x2B, "<", 2},
    {0x2C, ">", 2},
    {0x2D, "<=", 2},
    {0x2E, ">=", 2},
    {0x2F, "is", 2},
    {0x31, "$$", 1},
    {0x32, "rreason", 1},
    {0x33, "rreason", 2},
    {0x34, "unsupported", 3},
    {0x35, "wait", 1},
    {0x36, "wait", 3},
    {0x37, ":-", 2},
    {0x39, "sum", 3},
    {0x3A, "sub", 3},
    {0x3B, "multiply", 3},
    {0x3C, "quotient", 3},
    {0x3D, "modulo", 3},
    {0x3E, "eq", 2},
    {0x3F, "ne", 2},
    {0x40, "less", 2},
    {0x41, "greater", 2},
    {0x42, "leq", 2},
    {0x43, "geq", 2},
    {0x44, "bitand", 3},
    {0x45, "bitor", 3},
    {0x46, "lshift", 3},
    {0x47, "rshift", 3},
    {0x48, "bitcmp", 2},
    {0x49, "teq", 2},
    {0x4A, "tne", 2},
    {0x4B, "var", 1},
    {0x4C, "atom", 1},
    {0x4D, "integer", 1},
    {0x4E, "term", 1},
    {0x4F, "=", 2},
    {0x50, "\\==", 2},
    {0x51, "\\==", 2},
    {0x52, "apply", 1},
    {0x53, "init_status", 2},
    {0x54, "prev_status", 2},
    {0x55, "count_element", 4},
    {0x56, "count_element", 2},
    {0x57, "get_top_enable", 3},
    {0x58, "member", 2},
    {0x59, "add_element", 3},
    {0x5A, "del_element", 3},
    {0x5B, "ins_element", 4},
    {0x5C, "index_element", 3},
    {0x5D, "index_element", 2},
    {0x5E, "reflected", 1},
    {0x5F, "version", 1},
    {0x60, "RegistoryCheck", 2},
    {0x61, "^", 1},
    {0x62, "unsupported_element", 2},
    {0x64, "ON", 0},
    {0x65, "OFF", 0},
    {0x66, "true", 0},
    {0x67, "fail", 0},
    {0x68, "disable", 0},
    {0x69, "enable", 0},
    {0x6A, "show", 0},
    {0x6B, "hide", 0},
    {0x6C, "readonly", 0},
    {0x6D, "writable", 0},
    {0x6E, "unsupported", 0},
    {0x6F, "constant", 0},
    {0x70, "win9X", 0},
    {0x71, "win2k", 0},
    {0x72, "winNT", 0},
    {0x73, "win95", 0},
    {0x74, "win98", 0},
    {0x75, "Foliamixer", 0},
    {0x76, "SDK", 0},
};

[[noreturn]] void RaiseBadImage() {
    RaiseLoadError(ErrorCode::BadImageHeader);
}

[[noreturn]] void RaiseBadElement(Code code) {
    RaiseLoadError(ErrorCode::BadImageElement, {static_cast<int>(code)});
}

// Compares by subtraction, since `offset + size` could wrap around where size_t is 32 bits wide.
// With 10 bytes, offset 8 and size 4, 4 exceeds the 2 left and the image is refused.
std::string_view Slice(std::string_view bytes, size_t offset, size_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) RaiseBadImage();
    return bytes.substr(offset, size);
}

// Starts at the last byte, the most significant one: 28 00 gives 0x0028, or 40. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended into the result.
size_t LittleEndian(std::string_view bytes, size_t offset, size_t width) {
    const std::string_view field = Slice(bytes, offset, width);
    size_t value = 0;
    for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(field[i]);
    return value;
}

/// Consumes a big-endian number from the front of a section.
size_t Take(std::string_view& section, size_t width) {
    // The first byte ends up most significant: 01 02 gives 1, then 0x0102, or 258. A section that
    // is too short raises before anything is removed from it.
    size_t value = 0;
    for (const char byte : Slice(section, 0, width)) value = value << 8 | static_cast<unsigned char>(byte);
    section.remove_prefix(width);
    return value;
}

// An offset past the end finds no terminator either, so this one test covers both bad offsets and
// unterminated strings.
std::string_view StringAt(std::string_view table, size_t offset) {
    const size_t end = table.find('\0', offset);
    if (end == std::string_view::npos) RaiseBadImage();
    return table.substr(offset, end - offset);
}

// Indexes come straight from the image, so table lookups go through this bounds check.
template <typename T>
T& Entry(std::vector<T>& table, size_t index) {
    if (index >= table.size()) RaiseBadImage();
    return table[index];
}

// Finds sections by name. It hands out views into the image rather than copies, so the image's
// bytes must outlive them.
class Sections {
public:
    explicit Sections(std::string_view image) : image_(image) {
        const std::string_view header = Slice(image, 0, kHeaderSize);
        if (LittleEndian(header, kSectionHeaderSizeAt, 2) != kSectionHeaderSize) RaiseBadImage();
        // Must be set before `names_`, because BytesOf reads the table. The size is a whole number
        // of headers, which lets Find step by 40 and end exactly at the table's end.
        table_ = Slice(image, LittleEndian(header, kSectionTableOffsetAt, 4),
                       LittleEndian(header, kSectionCountAt, 2) * kSectionHeaderSize);
        names_ = BytesOf(LittleEndian(header, kNamesSectionAt, 2) * kSectionHeaderSize);
    }

    // The first section with the name wins. Absence is not an error here; Require is for sections
    // that loading cannot do without.
    std::optional<std::string_view> Find(std::string_view name) const {
        for (size_t at = 0; at < table_.size(); at += kSectionHeaderSize) {
            if (StringAt(names_, LittleEndian(table_, at + kSectionNameAt, 4)) == name) return BytesOf(at);
        }
        return {};
    }

    std::string_view Require(std::string_view name) const {
        const std::optional<std::string_view> section = Find(name);
        if (!section) RaiseBadImage();
        return *section;
    }

private:
    // Takes the byte position of a header within the table, not its index: the third section is at
    // 80.
    std::string_view BytesOf(size_t at) const {
        return Slice(image_, LittleEndian(table_, at + kSectionOffsetAt, 4),
                     LittleEndian(table_, at + kSectionSizeAt, 4));
    }

    std::string_view image_;
    std::string_view table_;
    std::string_view names_;
};

class Loader {
public:
    // The order matters: strings come first, and the referrer lists need the finished element
    // table because they consist of indexes into it.
    Loader(ZULContext& context, const Sections& sections)
        : context_(context),
          terms_(context.terms),
          strings_(sections.Require(".strtab")),
          stream_(sections.Require(".user")) {
        const std::string_view elements = sections.Require(".functor");
        InternStrings();
        ReadElements(elements);
        for (auto atoms = sections.Find(".atom").value_or(""); !atoms.empty();) {
            atoms_.push_back(terms_.AtomTerm(NameAt(Take(atoms, 2))));
        }
        if (const auto referrers = sections.Find(".refer")) ReadReferrers(*referrers);
        // The highest index that a shared condition may have. Without this section the value stays
        // empty and shared conditions are refused.
        if (auto tags = sections.Find(".tag")) lastSharedCondition_ = Take(*tags, 4);
    }

    void LoadClauses() {
        while (!stream_.empty() && NextCode() != Code::End) {
            // Variable names count for one clause. If the finished term needs more slots than
            // distinct names were read, it is refused: after `_X` and `_Y`, at most 2 slots are
            // accepted.
            variableNames_.clear();
            const Term term = ReadTerm();
            if (term->slots > variableNames_.size()) RaiseBadElement(Code::Variable);
            // What is left of a rule that was rewritten to nothing.
            if (!term->Is(Keyword::True)) Store(context_.program.NewClause(term));
        }
    }

private:
    Atom& NameAt(size_t offset) { return terms_.Intern(StringAt(strings_, offset)); }
    // Looks at the next code without consuming it. At the end of the stream it raises, so a list
    // that breaks off is caught here.
    Code NextCode() const { return static_cast<Code>(LittleEndian(stream_, 0, 1)); }

    // Interns the whole table in its own order before elements or atoms pick names from it, so new
    // atoms are created in that order. Bytes after the last terminator are ignored.
    void InternStrings() {
        for (size_t offset = 0; strings_.find('\0', offset) != std::string_view::npos;) {
            offset += NameAt(offset).text.size() + 1;
        }
    }

    // An element's position in the table is the index by which the stream and the referrer lists
    // name it, so each record must add its entries in exactly this order.
    void ReadElements(std::string_view section) {
        while (!section.empty()) {
            const size_t record = Take(section, 2);
            Atom& name = NameAt(record & ~kPropertyRecord);
            if (!(record & kPropertyRecord)) {
                elements_.push_back(&terms_.ElementNamed(name));
            } else if (const size_t baseIndex = Take(section, 2); baseIndex < elements_.size()) {
                // A property cannot itself serve as the base of another property.
                if (elements_[baseIndex]->base) RaiseBadImage();
                elements_.push_back(&terms_.Property(*elements_[baseIndex], name));
            } else {
                // A base that has not come yet must be the very next record.
                const size_t baseRecord = Take(section, 2);
                // With 5 elements read, this property becomes index 5, so its base must be index
                // 6, and both are appended below in that order. The base must also be a plain
                // element.
                if (baseIndex != elements_.size() + 1 || (baseRecord & kPropertyRecord)) RaiseBadImage();
                ZULFunctor& base = terms_.ElementNamed(NameAt(baseRecord));
                elements_.push_back(&terms_.Property(base, name));
                elements_.push_back(&base);
            }
        }
    }

    // Each entry is an element's index, a count, and that many indexes of its referrers, all 16
    // bits wide.
    void ReadReferrers(std::string_view section) {
        hasReferrers_ = true;
        while (!section.empty()) {
            ZULFunctor& element = *Entry(elements_, Take(section, 2));
            if (!element.TakesReferrers()) RaiseBadImage();
            for (size_t count = Take(section, 2); count > 0; --count)
                element.AddReferrer(*Entry(elements_, Take(section, 2)));
        }
    }

    // Unlike rule text, an image clause is not preprocessed here. The check only records in
    // `needs` which rewrites remain, and ExpandClauses reads that later.
    void Store(Clause& clause) {
        if (clause.body) clause.needs = PreprocessorCheck(context_, clause);
        ReplaceNoPropagateHead(context_, clause);
        CheckNotBuiltin(clause.Predicate());
        clause.number = context_.line;
        clause.Predicate().inClauseIndex = true;

        // The referrer lists leave out single choices and the fresh `$$` predicates.
        if (hasReferrers_ && clause.Predicate().IsChoiceName()) CollectReferrers(clause);
        context_.program.Add(clause);
        context_.program.Complete(clause);
        context_.program.NoteChange();
    }

    // Reads a code and then its operands, calling itself for nested terms: 13 07 00 02 is `not`
    // applied to atom 2. The guard limits the depth, so deeply nested input cannot exhaust the
    // stack.
    Term ReadTerm() {
        const NestingGuard nesting(depth_, kMaxTermDepth);
        const Code code = static_cast<Code>(Take(stream_, 1));
        switch (code) {
            case Code::Variable: return ReadVariable();
            case Code::Anonymous: return &kAnonymous;
            // The four bytes are a two's complement number: FF FF FF FF becomes -1.
            case Code::Integer: return terms_.Integer(static_cast<int32_t>(Take(stream_, 4)));
            case Code::Element:
            case Code::AlternateElement: return ReadArguments(*Entry(elements_, Take(stream_, 2)));
            case Code::ListCell: return ReadList();
            case Code::Nil: return &kNil;
            case Code::Atom: return Entry(atoms_, Take(stream_, 2));
            case Code::NamedFunctor: {
                // Taken in a statement of its own, because the order in which function arguments
                // are evaluated is not fixed and the name precedes the arity in the stream.
                Atom& name = NameAt(Take(stream_, 2));
                return ReadArguments(terms_.Functor(name, Take(stream_, 1)));
            }
            case Code::AndGroup: return &NewTerm(terms_.Arena(), TermKind::AndGroup, ReadTerms(Take(stream_, 1)));
            case Code::MemberGroup: return &NewTerm(terms_.Arena(), TermKind::Member, ReadTerms(Take(stream_, 1)));
            // Has no operands in the stream. The term built here is a placeholder head that Store
            // passes on to ReplaceNoPropagateHead.
            case Code::NoPropagateHead: return terms_.Compound(terms_.Functor(kNoPropagateName, 1), {&kAnonymous});
            case Code::SharedCondition: return ReadSharedCondition();
            default: break;
        }

        const auto number = static_cast<uint8_t>(code);
        // The search yields the first entry not below the number, so gaps need the equality test:
        // 0x30 lands on the entry for 0x31 and is refused.
        const StandardFunctor* standard =
            std::ranges::lower_bound(kStandardFunctors, number, {}, &StandardFunctor::code);
        if (standard == std::end(kStandardFunctors) || standard->code != number) RaiseBadElement(code);
        return ReadArguments(terms_.Functor(standard->name, standard->arity));
    }

    std::vector<Term> ReadTerms(size_t count) {
        std::vector<Term> terms(count);
        for (Term& term : terms) term = ReadTerm();
        return terms;
    }

    // With arity 0 nothing more is read from the stream, and the result is a plain atom.
    Term ReadArguments(ZULFunctor& functor) {
        if (functor.arity == 0) return terms_.AtomTerm(*functor.name);
        std::vector<Term> arguments = ReadTerms(functor.arity);
        // An image has no place for a property's key.
        if (functor.base) arguments.push_back(&kAnonymous);
        return &NewTerm(terms_.Arena(), TermKind::Functor, arguments, &functor);
    }

    Term ReadVariable() {
        // The name comes before the slot number in the stream, so it has to be read first.
        Atom& name = NameAt(Take(stream_, 2));
        variableNames_.insert(&name);
        return NewVariable(terms_.Arena(), name, static_cast<int32_t>(Take(stream_, 1)));
    }

    // ReadTerm has already consumed the first cell code. Later cells are read in this loop rather
    // than by recursion, so a long list does not use up the nesting depth. 04 a 04 b 05 gives
    // `[a,b]`, and the last ReadTerm reads the tail.
    Term ReadList() {
        std::vector<Term> elements{ReadTerm()};
        while (NextCode() == Code::ListCell) {
            stream_.remove_prefix(1);
            elements.push_back(ReadTerm());
        }
        return NewList(terms_.Arena(), elements, ReadTerm());
    }

    Term ReadSharedCondition() {
        const size_t index = Take(stream_, 2);
        if (!lastSharedCondition_ || index > *lastSharedCondition_) RaiseBadElement(Code::SharedCondition);
        // This reference must survive the reading of the condition, which may itself add other
        // shared conditions. Insertion into a std::map leaves references valid; a growing vector
        // would not.
        Term& condition = sharedConditions_[index];
        // Only the first use of an index is followed by the condition itself. Later uses consist
        // of the index alone and get the same term node.
        if (!condition) condition = &NewTerm(terms_.Arena(), TermKind::Tag, ReadTerms(1));
        return condition;
    }

    ZULContext& context_;
    TermStore& terms_;
    std::string_view strings_;
    std::string_view stream_;  ///< what is left of the clauses
    std::vector<ZULFunctor*> elements_;
    // Indexed by position in the `.atom` section, unlike names elsewhere, which are given as
    // string offsets.
    std::vector<Term> atoms_;
    std::optional<size_t> lastSharedCondition_;
    std::map<size_t, Term> sharedConditions_;
    std::set<Atom*, BySerial> variableNames_;  ///< of the clause being read
    bool hasReferrers_ = false;
    int depth_ = 0;
};

}  // namespace

// Judges by the first four bytes alone; the header and sections are checked during loading.
bool IsImage(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

// The temporary Sections lasts until the end of the statement, and the loader keeps views of the
// image rather than of that object.
void LoadRuleImage(ZULContext& context, std::string_view image) {
    Loader(context, Sections(image)).LoadClauses();
}

}  // namespace vms::rules
