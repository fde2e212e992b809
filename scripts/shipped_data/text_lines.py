"""Line forms shared by every shipped file: number texts, the two end marks, CRLF line ends."""

RECORD_END_MARK = "\x19"
PICKS_START_MARK = "\x18"
LINE_END = "\r\n"
LONGEST_DOCUMENT_LINE = 80


class CheckFailure(Exception):
    """A shipped file does not have the form or the figures it must have."""


def number_text(value):
    """A blank for zero or a positive value, a minus sign for a negative one, then the digits."""
    return (" " if value >= 0 else "-") + str(abs(value))


def printed_number(value):
    """The number text followed by one more blank, as player record numbers are written."""
    return number_text(value) + " "


def encode_lines(lines):
    """Joins lines into the bytes of a file: every line, the last one too, ends with CR LF."""
    for line in lines:
        if "\r" in line or "\n" in line:
            raise ValueError("a line may not hold a line end: %r" % line)
    return "".join(line + LINE_END for line in lines).encode("ascii")


def decode_lines(name, data):
    """Splits the bytes of a file into lines, refusing anything but CR LF line ends and ASCII."""
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError as error:
        raise CheckFailure("%s: a byte that is not ASCII at offset %d" % (name, error.start))
    if not text.endswith(LINE_END):
        raise CheckFailure("%s: the last line does not end with CR LF" % name)
    lines = text[: -len(LINE_END)].split(LINE_END)
    for number, line in enumerate(lines, start=1):
        if "\r" in line or "\n" in line:
            raise CheckFailure("%s line %d: a carriage return or line feed alone" % (name, number))
    return lines


def parse_number_text(name, line_number, line, low=None, high=None):
    """Reads a line that must be exactly the number text of a whole number within bounds."""
    if len(line) < 2 or line[0] not in " -" or not line[1:].isdigit():
        raise CheckFailure("%s line %d: %r is not a number text" % (name, line_number, line))
    if line[0] == "-" and int(line[1:]) == 0:
        raise CheckFailure("%s line %d: minus zero" % (name, line_number))
    if len(line) > 2 and line[1] == "0":
        raise CheckFailure("%s line %d: %r has a leading zero" % (name, line_number, line))
    value = int(line[1:]) * (-1 if line[0] == "-" else 1)
    if (low is not None and value < low) or (high is not None and value > high):
        raise CheckFailure("%s line %d: %d is outside %s to %s" % (name, line_number, value, low, high))
    return value


class LineReader:
    """Reads a file's lines in one pass, as the loaders of the suite do, naming the line on a fault."""

    def __init__(self, name, lines):
        self.name = name
        self.lines = lines
        self.position = 0

    def next_line(self):
        if self.position >= len(self.lines):
            raise CheckFailure("%s: the file ends early (IS TO SHORT) after line %d" % (self.name, self.position))
        line = self.lines[self.position]
        self.position += 1
        return line

    def next_number(self, low=None, high=None):
        line = self.next_line()
        return parse_number_text(self.name, self.position, line, low, high)

    def expect(self, wanted, what):
        line = self.next_line()
        if line != wanted:
            raise CheckFailure("%s line %d: %r where %s was expected" % (self.name, self.position, line, what))

    def fail(self, message):
        raise CheckFailure("%s line %d: %s" % (self.name, self.position, message))

    def expect_end(self):
        if self.position != len(self.lines):
            raise CheckFailure("%s: %d lines after the end (IS TO LONG)" % (self.name, len(self.lines) - self.position))
