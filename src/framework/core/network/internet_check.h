#pragma once

#include <string>

/// Finds out whether the internet can be reached, by fetching a known page.
class InternetCheck {
public:
    /// Blocks until the page has answered. Every failure means offline, and so does having no address.
    static bool OffLine();

    static inline std::string pageAddress;  ///< "http://host/path".
    static inline std::string markerText;   ///< Known to stand near the top of that page.
};
