#pragma once

namespace grid {

/// Shares and halves become whole by dropping the fraction, toward zero: 2.7 gives 2, -2.5 gives -2.
/// Far beyond any screen the result stops at the end of int's range instead of wrapping.
int truncate(double value);

/// A sum of whole sizes or weights, held at the end of int's range in the same way.
int saturate(long long value);

} // namespace grid
