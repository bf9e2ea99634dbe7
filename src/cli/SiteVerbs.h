#pragma once

#include "Runner.h"
#include "sites/SiteStore.h"

#include <optional>

// The verbs of `vardex site`, by file: SiteAdmin (add, edit, list, show, remove), SiteHistory (history, diff,
// restore), SiteSearch (events, find); backup and report in files of their own (Commands.h).
namespace vardex::cli {

// The site the first argument names; none, with the status said in one line, when there is none or the
// database cannot be read.
std::optional<Site> named(const Options& o, const SiteStore& store, int* status);

int siteAdd(const Options& o, SiteStore& store);
int siteList(const Options& o, SiteStore& store);
int siteEdit(const Options& o, SiteStore& store);
int siteShow(const Options& o, SiteStore& store);
int siteRemove(const Options& o, SiteStore& store);
int siteHistory(const Options& o, SiteStore& store);
int siteDiff(const Options& o, SiteStore& store);
int siteRestore(const Options& o, SiteStore& store);
int siteEvents(const Options& o, SiteStore& store);
int siteFind(const Options& o, SiteStore& store);

} // namespace vardex::cli
