/*
 * Tests how a list of add-in description files becomes the ordered list of modules to call, and
 * when an add-in's signature is accepted. The discovery test writes small ini files into a
 * temporary folder and compares module names. The signature tests spoil copies of the built sample
 * or write incomplete descriptions, so the sample itself stays unchanged.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "context/addins/addin_discovery.h"
#include "context/addins/addin_signature.h"
#include "support/sandbox.h"
#include "tools/install/printer_installer.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

class AddinFiles : public testing::Test {
protected:
    std::wstring WriteText(const std::wstring& name, const std::wstring& text) const {
        return folder.Write(name, BytesOfElements(WideToAnsiACP(text)));
    }

    // The name serves as both file name and module name, so the modules that come back tell which
    // files were taken.
    void Announce(const std::wstring& name, const std::wstring& moreKeys = L"") {
        files.push_back(WriteText(
            name + L".cpi", FormatText(L"[Add-Ins]\n%s=%s\n%s", kAddinFileKeys[0], name.c_str(), moreKeys.c_str())));
    }

    std::vector<std::wstring> Modules() const {
        std::vector<std::wstring> names;
        // The driver's path only supplies a folder and a name; a test's settings go into
        // ABADZ123X.ini beside it, under the section "Device".
        for (const AddinCandidate& addin : AddinDiscover(JoinPath(folder.Path(), L"AB123X.DLL"), files, L"Device")) {
            names.push_back(addin.moduleName);
        }
        return names;
    }

    // A copy of the signed sample with one file changed. Answers the check's result.
    HRESULT VerifySample(std::wstring_view changedFile = {}, const std::function<void(Bytes&)>& change = {}) const {
        const TempFolder copy;
        for (const wchar_t* name : {L"VMSAMPLE.CPI", L"VMSAMPLE.DLL", L"VMSAMPLE.SIG"}) {
            Bytes bytes = ReadWholeFile(JoinPath(BuildFolder(), name)).value();
            // Without arguments the empty name matches none of the three files, so the empty
            // function is not called.
            if (name == changedFile) change(bytes);
            copy.Write(name, bytes);
        }
        return VerifyAddinSignature(JoinPath(copy.Path(), L"VMSAMPLE.CPI"));
    }

    TempFolder folder;
    std::vector<std::wstring> files;
};

TEST_F(AddinFiles, TheLastEightThatAreSwitchedOnAreCalledInTheirOrder) {
    files.push_back(WriteText(L"other.txt", L""));
    Announce(L"a", L"CallOrderOfUIAdd-in=1");
    for (const wchar_t* name : {L"b", L"c", L"d", L"e", L"f"}) Announce(name);
    Announce(L"g", L"CallOrderOfUIAdd-in=501");
    files.push_back(WriteText(L"nameless.CPI", L"[Add-Ins]\nCallOrderOfUIAdd-in=1\n"));
    Announce(L"h", L"CallOrderOfUIAdd-in=499");
    // Of nine candidates the first, `a`, drops out. Files without an order rank between 499 and
    // 501. The nameless file still takes a place, and its order of 1 has no effect.
    EXPECT_THAT(Modules(), ElementsAre(L"h", L"b", L"c", L"d", L"e", L"f", L"", L"g"));

    WriteText(L"ABADZ123X.ini", L"[Device]\nc.cpi=off\nd.cpi=no\ne.cpi=ON\n[Other]\nf.cpi=OFF\n");
    // Only "off" in the section "Device" switches a file off, in either case; "no" does not. With
    // `c` gone eight remain, so `a` returns and its order puts it first.
    EXPECT_THAT(Modules(), ElementsAre(L"a", L"h", L"b", L"d", L"e", L"f", L"", L"g"));

    // The system would look for this one in the Windows folder.
    files.push_back(L"bare.cpi");
    // One path without a folder empties the whole list, not just its own entry.
    EXPECT_THAT(Modules(), ElementsAre());
}

TEST_F(AddinFiles, TheSignatureHoldsUntilOneByteChanges) {
    EXPECT_EQ(VerifySample(), S_OK);
    const auto flip = [](Bytes& bytes) { bytes[bytes.size() - 3] ^= 1; };
    for (const wchar_t* file : {L"VMSAMPLE.CPI", L"VMSAMPLE.DLL", L"VMSAMPLE.SIG"}) {
        EXPECT_EQ(VerifySample(file, flip), NTE_BAD_SIGNATURE) << file;
    }
    EXPECT_EQ(VerifySample(L"VMSAMPLE.DLL", [](Bytes& bytes) { bytes.clear(); }), E_FAIL);
}

TEST_F(AddinFiles, ACheckNeedsASignatureAndAModuleInTheSameFolder) {
    WriteText(L"x", L"content");
    const std::wstring signature = L"[Add-Ins]\n{4D1B06C6-0010-4789-BFD3-BB04D4B11B8F}=x\n";
    const std::wstring module = std::wstring(kAddinFileKeys[2]) + L"=";
    // This path leads back to the existing `x`, so it can fail only for leaving the folder on the
    // way.
    const std::wstring outside = L"..\\" + std::wstring(FileNameOf(folder.Path())) + L"\\x";
    int number = 0;
    for (const std::wstring& text :
         {signature, L"[Add-Ins]\n" + module + L"x", signature + module + L"missing", signature + module + outside}) {
        EXPECT_EQ(VerifyAddinSignature(WriteText(std::to_wstring(++number) + L".cpi", text)), E_FAIL) << text;
    }
    // With both entries in place the check gets past the file tests and fails later, with another
    // code.
    EXPECT_NE(VerifyAddinSignature(WriteText(L"complete.cpi", signature + module + L"x")), E_FAIL);
    EXPECT_EQ(VerifyAddinSignature(L"bare.cpi"), E_FAIL);
}

}  // namespace
}  // namespace vms::test
