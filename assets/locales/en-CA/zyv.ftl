### Source locale of zyv. Every key is defined here first; the other locales
### match it one for one.

## Relative time

ago-just-now = just now
ago-minutes = { $count }m ago
unit-percent = { $value }%
