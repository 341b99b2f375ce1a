// SPDX-License-Identifier: MIT
#pragma once
// A folder deep enough that its path is longer than any path the system takes, made and entered
// step by step from the current folder, and removed again the same way (with an R4.tel a wrong save
// may have left in it).
#include <QByteArray>

class DeepFolder {
public:
    DeepFolder();
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

private:
    static constexpr int kLevels = 20;
    const QByteArray kStep = QByteArray(250, 'd');
};
