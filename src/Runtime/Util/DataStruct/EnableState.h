#pragma once

#include <boost/describe/class.hpp>

namespace fenceline {

/// A value for each of a control's two looks.
template <class T>
struct EnableState {
    T enabled{};
    T disabled{};

    const T& Get(bool isActive) const { return isActive ? enabled : disabled; }

    BOOST_DESCRIBE_CLASS(EnableState, (), (enabled, disabled), (), ())
};

} // namespace fenceline
