// One request of another program, as a program that reads and changes the printer's default settings makes it.
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <vector>

#include "base/flags.h"
#include "entry/exports.h"
#include "tools/host/commands.h"
#include "tools/host/printer.h"
#include "vocabulary/sdk_id.h"

namespace vms::host {
namespace {

// Reads a whole number with the base given by its prefix: "16" and "0x10" both give 16, and "010"
// gives 8. Text left over after the digits is refused.
std::uint32_t ParseId(const std::wstring& text) {
    wchar_t* end = nullptr;
    const unsigned long id = std::wcstoul(text.c_str(), &end, 0);
    // Empty text needs its own test, because wcstoul would stop at its end at once and give 0.
    if (text.empty() || *end != L'\0' || id > 0xFFFFFFFF) {
        throw Failure{L"\"" + text + L"\" is no request number; give it in decimal or as 0x...", 2};
    }
    return static_cast<std::uint32_t>(id);
}

// Results without a row read "answered"; the number that Check prints beside the name tells them
// apart.
const wchar_t* NameOf(SdkResult result) {
    switch (result) {
        case SdkResult::Done: return L"done";
        case SdkResult::Failed: return L"failed";
        case SdkResult::NotSupported: return L"not supported";
        case SdkResult::Refused: return L"refused in the present state";
        case SdkResult::WrittenButRuledOut: return L"written, but the rules rule it out";
        default: return L"answered";
    }
}

// Sends requests to the driver's exported function, all on one private copy of the default
// settings. The order is Buffer, Ask, Check and, for a change, Keep. Without Keep that copy is
// dropped with the object and nothing is stored.
class SettingsCaller {
public:
    explicit SettingsCaller(Printer& printer)
        : printer_(printer),
          request_(printer.Export<decltype(VemraDeviceModeW)>("VemraDeviceModeW")),
          devmode_(printer.ReadDefaultDevmode()) {}

    // What `data` must point to depends on the operation: a 32-bit number for Size, and the buffer
    // made by Buffer for Get and Set.
    SdkResult Ask(SdkOpCode operation, std::uint32_t id, void* data) {
        return request_(nullptr, printer_.Name(), nullptr, operation, id, AsDevmode(devmode_), data);
    }

    /// The buffer that the size query asks for, at least one number. The page composer's numbers without a size of
    /// their own take one.
    std::vector<std::byte> Buffer(std::uint32_t id) {
        // Starts at 0, so a request that leaves it alone gets the minimum of 4 bytes below, while
        // an answer of 64 gives 64 bytes.
        std::uint32_t size = 0;
        const SdkResult sized = Ask(SdkOpCode::Size, id, &size);
        // NotSupported is accepted just for numbers below kFirstSdkId. For other numbers, and for
        // other results than Done, Check throws.
        if (!(id < kFirstSdkId && sized == SdkResult::NotSupported)) Check(sized, id, L"size");
        return std::vector<std::byte>(std::max<std::uint32_t>(size, sizeof(std::uint32_t)));
    }

    // Lets Done alone pass. A value that was written but ruled out throws as well, so SetSetting
    // never stores it.
    void Check(SdkResult result, std::uint32_t id, const wchar_t* what) const {
        if (result == SdkResult::Done) return;
        throw Failure{FormatText(L"Request 0x%X (%s): %s (%u)", id, what, NameOf(result), ToRaw(result))};
    }

    void Keep() { printer_.StoreDefaultDevmode(devmode_); }

private:
    Printer& printer_;
    decltype(&VemraDeviceModeW) request_;
    Bytes devmode_;
};

/// A text when the bytes hold one, else the numbers.
std::wstring Describe(const std::vector<std::byte>& value) {
    std::uint32_t number = 0;
    // Four bytes are taken as a number even if they hold a short text.
    if (value.size() == sizeof number) {
        std::memcpy(&number, value.data(), sizeof number);
        return FormatText(L"%u (0x%X)", number, number);
    }
    // An odd last byte is left out. The string adds its own terminator, so the search for the end
    // below stops even when the value has none.
    std::wstring text(value.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), value.data(), text.size() * sizeof(wchar_t));
    text.resize(std::wcslen(text.c_str()));
    // With the numbers 0 and 5 the text is empty, and with 1 and 2 its first character is not
    // printable, so both go on to the numbers.
    const bool readable =
        !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswprint(c); });
    if (readable) return L"\"" + text + L"\"";
    std::wstring numbers;
    // Bytes after the last full number are left out: 10 bytes give two numbers.
    for (std::size_t offset = 0; offset + sizeof number <= value.size(); offset += sizeof number) {
        std::memcpy(&number, value.data() + offset, sizeof number);
        numbers += FormatText(offset ? L" %u" : L"%u", number);
    }
    return numbers;
}

}  // namespace

int GetSetting(Printer& printer, Arguments arguments) {
    // The caller must have made sure that there is an argument, here and for both arguments of
    // SetSetting.
    const std::uint32_t id = ParseId(arguments[0]);
    SettingsCaller caller(printer);
    std::vector<std::byte> value = caller.Buffer(id);
    caller.Check(caller.Ask(SdkOpCode::Get, id, value.data()), id, L"get");
    PrintLine(Describe(value));
    return 0;
}

int SetSetting(Printer& printer, Arguments arguments) {
    const std::uint32_t id = ParseId(arguments[0]);
    SettingsCaller caller(printer);
    std::vector<std::byte> value = caller.Buffer(id);
    // A number for a request of one number, else a text.
    const std::wstring& given = arguments[1];
    // The size decides how the argument is read, by the same rule as in Describe.
    if (value.size() == sizeof(std::uint32_t)) {
        const std::uint32_t number = ParseId(given);
        std::memcpy(value.data(), &number, sizeof number);
    } else {
        // The terminator must fit too: 64 bytes take at most 31 characters. What the text does not
        // fill stays zero from Buffer.
        if ((given.size() + 1) * sizeof(wchar_t) > value.size())
            throw Failure{L"The text is too long for this request"};
        std::memcpy(value.data(), given.c_str(), (given.size() + 1) * sizeof(wchar_t));
    }
    // Must come before Keep, since a throw here is what leaves the stored defaults as they were.
    caller.Check(caller.Ask(SdkOpCode::Set, id, value.data()), id, L"set");
    caller.Keep();
    PrintLine(L"The printer's default settings now hold it.");
    return 0;
}

}  // namespace vms::host
