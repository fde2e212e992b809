// What the export's pages share: the style, the head and heading, escaping and money.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"

namespace talvora {

// The text with the characters that mean something in a page written as references.
std::string HtmlEscaped(std::string_view text);

// Cents as the pages show money: "$12.50", "&minus;$3.05".
std::string HtmlMoney(std::int64_t cents);

// The pool's title as the pages head it, escaped; "Pool n" when it has none.
std::string PoolHeading(const PoolDataBase& pool);

// The page up to and including its header: the document's head with the shared style and the
// page's own (`pageStyle`), then the pool's title as the heading and `subtitle` (already escaped)
// under it. Nothing is fetched: the page needs no file beside itself.
std::string PageStart(const PoolDataBase& pool, std::string_view titleSuffix, std::string_view subtitle,
                      std::string_view pageStyle);

// A line of links to the page's sections; `links` is already written ("<a href=...>...</a>").
std::string PageNavigation(std::string_view links);

// The page's end: its footer line (already escaped) and the closing tags.
std::string PageEnd(std::string_view footer);

}  // namespace talvora
