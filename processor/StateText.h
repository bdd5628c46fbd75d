#pragma once

#include <string_view>

// Checks on the XML text of a saved state, made before the framework's XML
// reader sees it.
namespace state_text
{
// The most tags a state's text may hold, its XML declaration counted.
inline constexpr int maxTags = 512;

// True when the text is well-formed UTF-8: each character in as few bytes as
// it needs, no surrogate halves, nothing past U+10FFFF. The framework's text
// iteration trusts the UTF-8 it is given: a stray lead byte would carry it past
// the end of the text, and a character written in more bytes than it needs
// would not come back from a save as it was read.
bool isWellFormedUtf8 (std::string_view text);

// The framework's XML reader is made for trusted files: it recurses once per
// nesting level, expands the entities that a document type declares without
// any limit, and loops for ever on a processing instruction followed by text
// inside an element. A state holds only the XML declaration, the root and one
// element per parameter, so this refuses any other markup ("<!" declarations,
// comments and character data, "<?" past the start) and more than maxTags
// tags; the tag count also bounds the nesting.
bool isSafeToParse (std::string_view text);

// True when the text is one whole document: every tag ends (a quoted value may
// hold a '>'), the root element is closed, and nothing but white space follows
// it. The framework's reader takes a start tag that the text cuts short as a
// whole element and a missing end tag as given, so it would read a state cut
// short as a different state.
bool isWholeDocument (std::string_view text);
} // namespace state_text
