#include "base/registry.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace vms {
namespace {

class Registry : public testing::Test {
protected:
    test::PrivateUserRegistry user;
    const HKEY root = HKEY_CURRENT_USER;
    const Bytes data = {1, 2, 3};
    const std::wstring longPart = std::wstring(200, L'a');
};

TEST_F(Registry, ValuesComeBackAndMissingOnesGiveTheDefault) {
    ASSERT_TRUE(RegWriteDword(root, L"A\\B", L"Number", 7));
    ASSERT_TRUE(RegWriteBinary(root, L"A\\B", L"Unterminated", BytesOfElements(std::wstring_view(L"abc"))));

    EXPECT_EQ(RegReadDword(root, L"A\\B", L"Number", 9), 7u);
    EXPECT_EQ(RegReadDword(root, L"A\\B", L"Unterminated", 9), 9u);
    EXPECT_EQ(RegReadStringOrDefault(root, L"A\\B", L"Unterminated", L"none"), L"abc");
    EXPECT_EQ(RegReadStringOrDefault(root, L"A\\B", L"Missing", L"none"), L"none");
    EXPECT_EQ(RegReadStringOrDefault(root, L"Missing", L"Number", L"none"), L"none");

    DWORD size = 0;
    EXPECT_FALSE(RegReadValue(root, L"A\\B", L"Unterminated", {}, &size));
    EXPECT_EQ(size, 6u);

    ASSERT_TRUE(RegWriteDword(root, L"A\\B\\C", L"Number", 1));
    EXPECT_FALSE(RegDeleteSubKey(root, L"A", L"B"));  // not while it has keys below it
    EXPECT_EQ(RegReadDword(root, L"A\\B", L"Number", 9), 7u);
    EXPECT_TRUE(RegDeleteSubKey(root, L"A\\B", L"C"));
    EXPECT_TRUE(RegDeleteSubKey(root, L"A", L"B"));
    EXPECT_FALSE(RegReadValue(root, L"A\\B", L"Number"));
}

TEST_F(Registry, ShortAndLongJoinedPathsReachTheirKey) {
    for (const std::wstring& part : {std::wstring(L"a"), longPart}) {
        const JoinedKey key{root, {part, L"", part}};
        ASSERT_TRUE(RegWriteJoinedKey(key, L"Value", REG_NONE, data));
        EXPECT_EQ(RegReadValue(root, part + L'\\' + part, L"Value"), data);

        DWORD type = REG_SZ;
        EXPECT_EQ(RegQueryJoinedKey(key, L"Value", &type), data);
        EXPECT_EQ(type, DWORD{REG_NONE});

        EXPECT_TRUE(RegDeleteValueJoinedKey(key, L"Value"));
        EXPECT_FALSE(RegQueryJoinedKey(key, L"Value"));
        EXPECT_TRUE(RegDeleteJoinedKey({root, {part}}, part));
    }
    EXPECT_FALSE(RegWriteJoinedKey({root, {}}, L"Value", REG_BINARY, data));
    EXPECT_FALSE(RegWriteJoinedKey({root, {L"a", longPart + L'\\' + longPart}}, L"Value", REG_BINARY, data));
}

TEST_F(Registry, AMissingKeyLeavesItsParentAlone) {
    ASSERT_TRUE(RegWriteBinary(root, longPart, L"Value", data));
    ASSERT_TRUE(RegWriteBinary(root, longPart + L"\\Child", L"Value", data));

    const JoinedKey missing{root, {longPart, longPart}};
    EXPECT_FALSE(RegQueryJoinedKey(missing, L"Value"));
    EXPECT_FALSE(RegDeleteValueJoinedKey(missing, L"Value"));
    EXPECT_FALSE(RegDeleteJoinedKey(missing, L"Child"));
    EXPECT_FALSE(RegDeleteJoinedKey({root, {longPart, L"Child"}}, L""));

    EXPECT_EQ(RegReadValue(root, longPart, L"Value"), data);
    EXPECT_EQ(RegReadValue(root, longPart + L"\\Child", L"Value"), data);
}

TEST_F(Registry, RememberedKeysAreReadOnceAndForgottenAtAChange) {
    ASSERT_TRUE(RegWriteDword(root, L"Kept", L"Number", 1));
    // Made behind the functions' back, as another program would.
    const auto setBehind = [&](const wchar_t* key, DWORD value) {
        ASSERT_EQ(RegSetKeyValueW(root, key, L"Number", REG_DWORD, &value, sizeof value), ERROR_SUCCESS);
    };
    {
        const RememberedKeys outer;
        const RememberedKeys inner;
        EXPECT_EQ(RegReadDword(root, L"Later", L"Number", 9), 9u);
        EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
        setBehind(L"Later", 2);
        EXPECT_EQ(RegReadDword(root, L"Later", L"Number", 9), 9u);  // still missing, as first found
        EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});

        // A remembered key is open, so it shows what its values are now.
        EXPECT_EQ(RegReadDword(root, L"Kept", L"Number", 9), 1u);
        setBehind(L"Kept", 3);
        EXPECT_EQ(RegReadDword(root, L"Kept", L"Number", 9), 3u);

        ASSERT_TRUE(RegWriteDword(root, L"Other", L"Number", 4));
        EXPECT_EQ(RegReadDword(root, L"Later", L"Number", 9), 2u);
    }
    setBehind(L"Fresh", 5);
    EXPECT_EQ(RegReadDword(root, L"Fresh", L"Number", 9), 5u);
}

}  // namespace
}  // namespace vms
