#pragma once

// One row of the pinyin candidate table: syllable and its characters (UTF-8).
struct PinyinRow
{
    const char *key;
    const char *value;
};

extern const PinyinRow kPinyinRows[];
extern const int kPinyinRowCount;
