/*
 * Makes up a price list of any length by combining three word tables into names and drawing prices
 * and units from a generator with a fixed seed. The draws happen in loop order, so one more or one
 * fewer shifts the prices and units of the items after it.
 */
#include "bench/price_list.h"

#include "bench/seeded.h"
#include "database/pinyin_code.h"

#include <array>

namespace bench {

namespace {

// 25 parts, 20 tests and 10 kinds make 5,000 combinations; a longer list repeats names, though not
// the number in the code.
constexpr std::array parts = {"血",     "尿",     "肝",     "肾",   "心",   "脑",     "胸部",
                              "腹部",   "甲状腺", "乳腺",   "颈椎", "腰椎", "膝关节", "眼底",
                              "耳鼻喉", "口腔",   "骨密度", "血脂", "血糖", "前列腺", "子宫",
                              "胆囊",   "胰腺",   "肺",     "胃"};
constexpr std::array tests = {"常规", "功能", "彩超", "CT",   "核磁共振", "X线",  "抗体",
                              "检测", "三项", "五项", "全套", "定量",     "筛查", "造影",
                              "切片", "镜检", "培养", "电图", "动态",     "分析"};
constexpr std::array kinds = {"",     "(成人)", "(儿童)", "(增强)", "复查",
                              "急诊", "(平扫)", "(双侧)", "(加急)", "(套餐)"};
constexpr std::array units = {"次", "项", "人次", "部位", "张", "份"};

} // namespace

std::vector<charge_item> price_list(int count)
{
    seeded random(5000);
    std::vector<charge_item> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        // The part changes fastest, then the test, then the kind: index 530 takes part 5, test 1
        // and kind 1, which reads 脑功能(成人).
        const auto part = static_cast<std::size_t>(index % parts.size());
        const auto test = static_cast<std::size_t>(index / parts.size() % tests.size());
        const auto kind = static_cast<std::size_t>(index / (parts.size() * tests.size()) % kinds.size());
        const QString name =
            QString::fromUtf8(parts[part]) + QString::fromUtf8(tests[test]) + QString::fromUtf8(kinds[kind]);
        // Whole yuan mostly, now and then a half or some fen.
        std::int64_t fen = random.between(2, 980) * 100;
        // Prices are whole fen: 12 yuan is 1200, and with a half 1250. The second chance is drawn
        // only if the first fails.
        if (random.chance(200))
            fen += 50;
        else if (random.chance(100))
            fen += random.between(1, 99);
        // The running number tells apart items whose first six letters agree.
        items.push_back({.code = books::pinyin_code(name).left(6) + QString::number(index + 1),
                         .name = name,
                         .unit = QString::fromUtf8(units[static_cast<std::size_t>(random.between(0, 5))]),
                         .price_fen = fen});
    }
    return items;
}

} // namespace bench
