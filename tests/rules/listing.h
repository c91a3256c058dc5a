/*
 * Loads rule text with tracing on, cuts the section of user clauses out of the trace and joins it
 * into one string for comparison. ExpectRewrites gives each pair a host of its own, so clauses of
 * one text cannot show up in the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "fake_host.h"

namespace vms::rules {

inline Strings LinesOf(const std::string& text) {
    Strings lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The user clauses after loading `rules`, as the dump shows them, with a space between them.
inline std::string Listing(FakeHost& host, std::string_view rules, uint32_t options = 0) {
    ZUL_set_options(*host.engine, option::kUnboundMode | option::kTrace | options);
    host.trace.clear();
    EXPECT_EQ(host.Load(rules), 0) << LastError(*host.engine).text;

    std::string listing;
    const size_t start = host.trace.find("<< USER");
    if (start == std::string::npos) return listing;
    // The section ends where "<< COMPLETE" starts. Its "<<" lines are headings, and a clause
    // begins two characters after the position of ": ".
    for (const std::string& line : LinesOf(host.trace.substr(start, host.trace.find("<< COMPLETE") - start))) {
        if (!line.starts_with("<<")) listing += (listing.empty() ? "" : " ") + line.substr(line.find(": ") + 2);
    }
    return listing;
}

struct Rewrite {
    std::string_view text;
    std::string_view listing;
};

inline void ExpectRewrites(std::initializer_list<Rewrite> rewrites, uint32_t options = 0) {
    for (const Rewrite& rewrite : rewrites) {
        FakeHost host;
        host.AddChoice("K", {"a", "b"});
        EXPECT_EQ(Listing(host, rewrite.text, options), rewrite.listing) << rewrite.text;
    }
}

}  // namespace vms::rules
