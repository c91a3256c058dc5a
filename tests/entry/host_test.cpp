// The program behind ./run, with the built driver behind the spooler.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/handles.h"
#include "support/host_program.h"
#include "support/sandbox.h"
#include "tools/install/printer_installer.h"

namespace vms::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Pair;

class Host : public testing::Test {
protected:
    static void TearDownTestSuite() {
        for (const SamplePrinterPackage& sample : ListSamplePrinters()) RemovePrinter(sample.printerName);
    }

    // The exit code and the output.
    std::pair<int, std::string> Run(const std::wstring& arguments) const {
        _wputenv((L"VMS_UNATTENDED=" + pictures.Path()).c_str());
        return RunHostProgram(arguments);
    }

    TempFolder pictures;
};

TEST_F(Host, AWrongArgumentGetsOneLine) {
    EXPECT_THAT(Run(L"--help"), Pair(0, AllOf(HasSubstr("caps"), HasSubstr("Vemra Mono"))));
    for (const wchar_t* arguments :
         {L"frob", L"caps more", L"exec", L"--printer", L"--loud", L"caps --printer Nobody"}) {
        const auto [exitCode, output] = Run(arguments);
        EXPECT_EQ(exitCode, 2) << arguments;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Host, CommandsReachTheChosenPrinter) {
    EXPECT_THAT(Run(L"caps --printer \"vemra mono\""),
                Pair(0, AllOf(HasSubstr("Vemra Mono"), HasSubstr("210.0 x 297.0 mm"))));
    EXPECT_THAT(Run(L"print none"), Pair(0, AllOf(HasSubstr("sample.ps"), HasSubstr("would now be printed"))));
    EXPECT_THAT(Run(L"exec cmd /c echo --help \"a b\"").second, HasSubstr("--help \"a b\""));
    EXPECT_EQ(Run(L"exec cmd /c exit 7").first, 7);
}

TEST_F(Host, UnattendedItConfirmsThePromptsAndKeepsTheirPictures) {
    EXPECT_THAT(Run(L"print secured"), Pair(0, AllOf(HasSubstr("with a PIN"), HasSubstr("would now be printed"))));
    EXPECT_NE(GetFileAttributesW((pictures.Path() + L"\\prompt-01-secured-print.png").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace vms::test
