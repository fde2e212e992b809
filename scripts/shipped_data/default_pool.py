"""DEFAULT.DAT: the pool a new pool starts from, and the settings every shipped pool starts from."""

from . import season
from .pool_data_base import *  # noqa: F401,F403 - the parameter and text indices
from .pool_data_base import PoolDataBase

DEFAULT_TITLE = "OFFICE FOOTBALL POOL"
# Report stream marks, one per report 1 to 10: the first two are set by the printer setup; the
# individual player results (a page per player) are left out of the stream until the operator adds them.
DEFAULT_REPORT_STREAM = "X0XXXXXXX0"

DEFAULT_PARAMETERS = {
    FILE_VERSION: HIGHEST_FILE_VERSION,
    CURRENT_WEEK: 1,
    PLAYER_SLOTS: 1,
    WEEKS_IN_SCHEDULE: 18,
    MAX_GAMES_PER_WEEK: 14,
    REGULAR_ENTRY_FEE: 200,
    PROCESSING_EXPENSE_PERCENT: 0,
    POINT_VALUES_IN_USE: 0,
    YTD_STANDINGS_IN_USE: -1,
    POT_OF_GOLD_FIRST_PERCENT: 50,
    POT_OF_GOLD_SECOND_PERCENT: 30,
    POT_OF_GOLD_THIRD_PERCENT: 20,
    POT_OF_GOLD_BALANCE: 0,
    RIGHT_OPTION_IN_USE: 0,
    RIGHT_OPTION_ENTRY_FEE: 100,
    POT_OF_GOLD_DEDUCTION_PERCENT: 0,
    MONDAY_TIE_OPTION_IN_USE: 0,
    MONDAY_TIE_OPTION_ENTRY_FEE: 100,
    WEEKS_LIMIT_TESTED_ON_LOAD: 0,
    REGULAR_SECOND_PLACE_PERCENT: 30,
    TONE_FREQUENCY: 800,
    TONE_DURATION: 4,
    SHORT_SHEET_LABELS: 0,
    PLAYER_LIST_SEQUENCE: 1,
    POOL_NUMBER: 1,
    OPTION_IS_MONDAY_NIGHT: -1,
    SEND_EARLY_NOTICE: -1,
    TEAM_COUNT: season.TEAM_COUNT,
    SCHEDULE_EXTRA: 0,
    SEASON_REMINDER_MARK: 0,
    FOREGROUND_COLOUR: 15,
    BACKGROUND_COLOUR: 1,
    LABEL_SEQUENCE: 1,
    LINES_PER_LABEL: 6,
    PICK_SHEET_LAYOUT: 1,
    REPORTS_TO_FILE: 0,
    PAPER_SIZE: 1,
    HEADING_METHOD: 1,
    PLAYER_REPORT_PAPER_SIZE: 1,
    PLAYER_REPORT_HEADING_METHOD: 1,
    PRINTER_TYPE: 0,
}


def pool_with_settings(parameters, texts):
    """A pool holding the default settings with `parameters` and `texts` ({index: value}) over them."""
    pool = PoolDataBase()
    for index, value in {**DEFAULT_PARAMETERS, **parameters}.items():
        pool.parameters[index] = value
    defaults = {PRINTER_PORT: "", POOL_TITLE: DEFAULT_TITLE, REPORT_STREAM: DEFAULT_REPORT_STREAM, REPORT_PATH: ""}
    for index, value in {**defaults, **texts}.items():
        pool.texts[index] = value
    return pool


def default_pool():
    """A new pool: no players and no entries, the whole 2027 season of 18 weeks of 14 games."""
    pool = pool_with_settings({}, {})
    season.put_season_into(pool, season.full_season())
    return pool
