/*
 * Defines the shared strings, each empty until other code assigns it.
 */
#include "app/common/globals.h"

QString danweimingcheng;
QString shoufeirenyuan;
QString renyuanbianhao;
QString quanxian;
QString kouling;
