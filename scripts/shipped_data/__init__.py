"""Generator and self-check of the files the suite ships with (see scripts/generate-shipped-data)."""
