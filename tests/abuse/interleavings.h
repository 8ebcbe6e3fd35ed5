#pragma once

#include "platform/store/store_error.h"
#include "platform/values/error.h"
#include "sample/dice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace pdvex::test {

/// What one workstation does in a meeting on shared records, a step at a time. A step that the program
/// refuses ends that workstation's part, as a clerk who is told to look again would stop.
struct Part {
    QString name;
    std::vector<std::pair<QString, std::function<void()>>> steps;
};

/// How one interleaving went: the steps in the order run, and which workstations were refused, and why.
struct Meeting {
    QStringList ran;
    std::vector<QString> refused; ///< by part, empty where nothing was refused
    QString order() const { return ran.join(", "); }
    /// Whether each of the two clerks "A" and "B" opened `number` before the other saved it, so that the
    /// later save meets a change that its clerk has not seen.
    bool overlapped(const QString& number) const {
        const auto at = [this](const QString& step) { return ran.indexOf(step); };
        return !(at("A saves") < at("B opens " + number) || at("B saves") < at("A opens " + number));
    }
};

/// Every order in which the parts' steps can interleave, each part's own steps in their order, as the index
/// of the part of each step. Where there are more than `most`, a sample of that many drawn with `seed`.
inline std::vector<std::vector<int>> interleavings(const std::vector<int>& steps, size_t most = 200,
                                                   quint32 seed = 1) {
    std::vector<std::vector<int>> all;
    std::vector<int> left = steps;
    std::vector<int> order;
    const std::function<void()> grow = [&] {
        if (all.size() > 5000)
            return;
        bool done = true;
        for (size_t part = 0; part < left.size(); ++part) {
            if (left[part] == 0)
                continue;
            done = false;
            --left[part];
            order.push_back(int(part));
            grow();
            order.pop_back();
            ++left[part];
        }
        if (done)
            all.push_back(order);
    };
    grow();
    if (all.size() <= most)
        return all;
    sample::Dice dice(seed);
    std::vector<std::vector<int>> chosen;
    while (chosen.size() < most) {
        const int at = dice.between(0, int(all.size()) - 1);
        chosen.push_back(std::move(all[at]));
        all.erase(all.begin() + at);
    }
    return chosen;
}

/// Runs the parts' steps in this order.
inline Meeting meet(const std::vector<Part>& parts, const std::vector<int>& order) {
    Meeting meeting;
    meeting.refused.resize(parts.size());
    std::vector<size_t> next(parts.size(), 0);
    for (const int part : order) {
        const auto& [step, action] = parts[part].steps[next[part]++];
        if (!meeting.refused[part].isEmpty())
            continue;
        meeting.ran << parts[part].name + ' ' + step;
        try {
            action();
        } catch (const Refusal& refusal) {
            meeting.refused[part] = refusal.message();
        } catch (const WriteConflict& conflict) {
            meeting.refused[part] = conflict.message();
        }
    }
    return meeting;
}

} // namespace pdvex::test
