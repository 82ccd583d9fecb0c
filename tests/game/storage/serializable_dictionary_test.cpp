// The ordered dictionary of the save record.
#include <gtest/gtest.h>

#include "src/core/storage/JsonRecord.h"
#include "src/core/storage/SerializableDictionary.h"

using Dict = SerializableDictionary<std::string, std::string>;

TEST(SerializableDictionary, WritingAnExistingKeyReplacesInPlace) {
    Dict d;
    d.Set("a", "1");
    d.Set("b", "2");
    d.Set("a", "3");
    ASSERT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.list[0].Key, "a");
    EXPECT_EQ(d.list[0].Value, "3");
    // Insertion order is kept: a rewritten key stays at its first position instead of moving
    // behind "b".
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b"}));
}

TEST(SerializableDictionary, RemovingTheFirstKeepsTheOthersReachable) {
    Dict d;
    d.Add("a", "1");
    d.Add("b", "2");
    d.Add("c", "3");
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.Remove("a"));
    EXPECT_EQ(d["b"], "2");
    EXPECT_EQ(d["c"], "3");
    // Removing "a" moves "c" from index 2 to index 1. A key map still holding the old index would
    // point past the end of the two remaining entries.
    d.Set("c", "4");
    EXPECT_EQ(d.list[1].Value, "4");
    EXPECT_FALSE(d.ContainsKey("a"));
}

TEST(SerializableDictionary, AddOfAnExistingKeyFailsAndChangesNothing) {
    Dict d;
    d.Add("a", "1");
    try {
        d.Add("a", "2");
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the dictionary.");
    }
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(d["a"], "1");
    EXPECT_THROW(d["missing"], std::out_of_range);
}

// ReadValue fills the list, and lookups must then work without any Add or Set having run.
TEST(SerializableDictionary, TheKeyMapIsRebuiltFromALoadedListAndTheLaterDuplicateWins) {
    auto j = JsonRecord::Json::parse(
        R"({"list":[{"Key":"a","Value":"1"},{"Key":"b","Value":"2"},{"Key":"a","Value":"3"}]})");
    Dict d;
    JsonRecord::ReadValue(j, d);
    EXPECT_EQ(d["a"], "3");
    EXPECT_EQ(d["b"], "2");
    std::string v;
    EXPECT_TRUE(d.TryGetValue("b", v));
    EXPECT_FALSE(d.TryGetValue("z", v));
    // Contains compares the value as well as the key, so the right key with another value does not
    // match.
    EXPECT_TRUE(d.Contains({"b", "2"}));
    EXPECT_FALSE(d.Contains({"b", "9"}));
    Dict copy = d;
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0u);
    // Both entries for "a" stay in the list although lookups reach only the later one. The count
    // also shows that clearing the copy left the original alone.
    EXPECT_EQ(d.Count(), 3u);
}
