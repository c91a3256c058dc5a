// Runs the description compiler of the checked build, from the top of the checkout.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

constexpr const char* kShared = R"(printer = "Test"
driver = "Test ZO3"
identity = { model = 1044, name = "Shared" }
resolutions = { default = { dpi = 600 }, list = [{ name = "600", dpi = 600 }] }
papers = { default = "DMPAPER_A4", list = ["@a4"] }
bins = { default = "DMBIN_AUTO", list = [{ name = "Auto", id = "DMBIN_AUTO", papers = ["@a4"] }] }
destinations = { default = "DEST_AUTO", list = [{ name = "Auto", id = "DEST_AUTO" }] }
[define]
a4 = { name = "A4", id = "DMPAPER_A4", size = { width = 2100, length = 2970 } }
)";

class Compiler : public testing::Test {
protected:
    // mkdtemp replaces the X's in place, so it needs a writable string, and the path is copied
    // into `folder_` before that string goes away.
    Compiler() {
        std::string pattern = fs::temp_directory_path() / "vmsdescXXXXXX";
        folder_ = mkdtemp(pattern.data());
        Write("shared.toml", kShared);
    }
    ~Compiler() override { fs::remove_all(folder_); }

    // An ofstream creates no folders, so the parents come first. For a plain name the parent is
    // `folder_` itself, which may exist already.
    void Write(const fs::path& name, const std::string& text) {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }

    // A file that is missing reads as empty text.
    std::string Read(const fs::path& name) {
        std::ifstream file(folder_ / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // `text` begins on the second line of the printer's file.
    bool Compile(const std::string& text) {
        // The include has to precede `text`, because in TOML a key that follows a table header
        // would belong to that table.
        Write("printer.toml", "include = [\"shared.toml\"]\n" + text);
        const std::string folder = "'" + folder_.string() + "'";
        // The test folder is passed as the first argument and is also where the tests look for the
        // results. Messages go to `errors`, which each run overwrites, so it must be read before
        // the next Compile.
        const std::string command =
            "build/checked/vmsdesc " + folder + " " + folder + "/printer.toml 2>" + folder + "/errors";
        return std::system(command.c_str()) == 0;
    }

    fs::path folder_;
};

TEST_F(Compiler, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\ncolor = ", "printer.toml:3: "},
        {"\ncolour = 'ON'", "printer.toml:3: unknown key \"colour\""},
        {"[finishing]\nstapel = 'ON'", "printer.toml:3: unknown key \"stapel\""},
        {"color = 'On'", "printer.toml:2: unknown keyword \"On\""},
        {"engine.pages_per_minute = 65536", "printer.toml:2: expected a number from 0 to 65535"},
        {"paper_names = 'TRUE'", "printer.toml:2: expected true or false"},
        {"engine = 5", "printer.toml:2: expected a table"},
        {"identity.name = '" + std::string(64, 'x') + "'", "printer.toml:2: the text is longer than 63"},
        {"identity.name = 'caf\u00E9'", "printer.toml:2: only printable ASCII"},
        {"identity.version = '1'", "printer.toml:2: expected a version"},
        {"papers.list = [\n'@a5']", "printer.toml:3: @a5 is not defined"},
        {"define.a4 = ['@a4']", "printer.toml:2: @a4 refers to itself"},
        {"define.a4 = { like = '@a4' }", "printer.toml:2: @a4 refers to itself"},
        {"papers.list = ['@a4',\n{ like = '@a4' }]", "printer.toml:3: the list has this id twice"},
        {"papers.list = [{ id = 'DMPAPER_A4' }]", "printer.toml:2: \"name\" is missing"},
        {"papers.list = [{ like = '@a4', margins.top = 3000 }]", "printer.toml:2: the paper's size and margins"},
        {"papers.default = 'DMPAPER_A3'", "printer.toml:2: DMPAPER_A3 is not among the printer's papers"},
        {"bins.list = []", "shared.toml:6: DMBIN_AUTO is not in the list"},
        {"resolutions.default.dpi = 300", "printer.toml:2: the default resolution"},
        {"configuration.installed = [\n'trimer']", "printer.toml:3: unknown option \"trimer\""},
        {"configuration.records = [{ id = 2062, number = 1 }]", "printer.toml:2: the file has this record already"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_FALSE(Compile(text)) << text;
        EXPECT_THAT(Read("errors"), HasSubstr(message)) << text;
    }
    // The cases share one folder, so a single look after the loop shows that none of them left an
    // output file behind.
    EXPECT_FALSE(fs::exists(folder_ / "VM1044.XPD"));
}

TEST_F(Compiler, APrinterOverridesWhatItIncludesAndJoinsItsRulesByName) {
    // The numbers set the order across folders: 20 from rules/printer goes between 10 and 30 of
    // the common folder. The folder `printer` matches printer.toml, while `other` is left out. The
    // first text lacks its line break, which the joining must add.
    Write("rules/10_first.rules", "first.");
    Write("rules/30_last.rules", "last.\n");
    Write("rules/printer/20_own.rules", "own.\n");
    Write("rules/other/20_foreign.rules", "foreign.\n");
    ASSERT_TRUE(Compile("identity.name = 'Own'")) << Read("errors");

    const std::string rules = "# 10_first.rules\nfirst.\n# printer/20_own.rules\nown.\n# 30_last.rules\nlast.\n";
    EXPECT_EQ(Read("VM1044.rules"), rules);
    // The zero before "Own" proves that the name stands whole and has replaced "Shared". The `s`
    // suffix keeps the zeros in the literal, which would otherwise end at the first one.
    EXPECT_THAT(Read("VM1044.XPD"), testing::AllOf(HasSubstr(rules + '\0'), HasSubstr("\0Own\0"s)));
    EXPECT_EQ(Read("printers.txt"), "Test\tTest ZO3\t1044\tVM1044.XPD\n");
}

TEST_F(Compiler, ListedRecordsGoIntoTheConfigurationFile) {
    ASSERT_TRUE(
        Compile("[configuration]\nname = 'Dealer'\nrecords = [{ id = 2075, number = 7 }, { id = 2084, text = 'a' }, "
                "{ id = 2086, words = [1, 258] }]"))
        << Read("errors");

    const std::string file = Read("VM1044.CFG");
    EXPECT_EQ(file.substr(48, 7), "Dealer\0"s);
    // The entries follow each other in the order listed, each opening with its id, low byte first:
    // 2075 is 0x081B, hence 1B 08, then 2084 as 24 08 and 2086 as 26 08.
    EXPECT_THAT(file, HasSubstr("\x1B\x08\x0C\x08"
                                "\x24\x08\x0B\x08"
                                "\x26\x08\x08\x08"));
    // The number takes four bytes and the text is padded to four. The words come after their
    // length in bytes, 4, and 258 is 0x0102, hence \2\1.
    EXPECT_THAT(file, testing::EndsWith("\7\0\0\0"
                                        "a\0\0\0"
                                        "\4\0\0\0\1\0\2\1"s));
    EXPECT_THAT(Read("printers.txt"), testing::EndsWith("\tVM1044.CFG\n"));
}

}  // namespace
