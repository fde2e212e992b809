"""A small random number source that gives the same numbers on every machine and Python version."""

_MASK = (1 << 64) - 1


class RandomSource:
    """SplitMix64, with whole-number helpers only, so that no floating point enters the data."""

    def __init__(self, seed):
        self.state = seed & _MASK

    def next_value(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & _MASK
        value = self.state
        value = ((value ^ (value >> 30)) * 0xBF58476D1CE4E5B9) & _MASK
        value = ((value ^ (value >> 27)) * 0x94D049BB133111EB) & _MASK
        return value ^ (value >> 31)

    def below(self, count):
        """A number from 0 to count - 1."""
        return self.next_value() % count

    def between(self, low, high):
        """A number from low to high, both included."""
        return low + self.below(high - low + 1)

    def chance(self, per_mille):
        """True in per_mille cases out of a thousand."""
        return self.below(1000) < per_mille

    def shuffle(self, items):
        """Shuffles the list in place (Fisher-Yates)."""
        for index in range(len(items) - 1, 0, -1):
            other = self.below(index + 1)
            items[index], items[other] = items[other], items[index]
        return items
