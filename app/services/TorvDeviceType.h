#pragma once

// The program's model enumeration: one value per supported model. The values are fixed
// (they select the tab bar and the page classes); consumers ignore values from
// TORV_DEVICE_COUNT up. A new model takes the count's value and raises the count by one.
enum TORV_DEVICE_TYPE {
    TORV_DEVICE_VX48 = 0,
    TORV_DEVICE_VX18 = 1,
    TORV_DEVICE_VX16DUO1 = 2,
    TORV_DEVICE_VX16DUO2 = 3,
    TORV_DEVICE_VX48G2 = 4,
    TORV_DEVICE_VX19 = 5,
    TORV_DEVICE_VX17 = 6,
    TORV_DEVICE_VX83 = 7,
    TORV_DEVICE_VX83V2 = 8,
    TORV_DEVICE_VX85 = 9,
    TORV_DEVICE_VX64PRO = 10,
    TORV_DEVICE_VX64 = 11,
    TORV_DEVICE_VX29 = 12,
    TORV_DEVICE_VX48Pro = 13,
    TORV_DEVICE_VX62 = 14,
    TORV_DEVICE_VX62G2 = 15,
    TORV_DEVICE_VX46G2 = 16,
    TORV_DEVICE_VX92 = 17,
    TORV_DEVICE_NQ24 = 18,
    TORV_DEVICE_NQ24G2 = 19,
    TORV_DEVICE_KM87 = 20,
    TORV_DEVICE_KM89 = 21,
    TORV_DEVICE_KM65 = 22,
    TORV_DEVICE_KM63 = 23,
    TORV_DEVICE_KM60P = 24,
    TORV_DEVICE_KM63R = 25,
    TORV_DEVICE_KM63L = 26,
    TORV_DEVICE_VX27 = 27,
    TORV_DEVICE_HZ40 = 28,
    TORV_DEVICE_HZ45 = 29,
    TORV_DEVICE_HZ40G2 = 30,
    TORV_DEVICE_COUNT = 31
};
