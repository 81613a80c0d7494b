/*
 * Defines the krt.details category, whose QtInfoMsg threshold drops only debug lines.
 */
#include "krtdetails.h"

Q_LOGGING_CATEGORY(krtDetails, "krt.details", QtInfoMsg)
