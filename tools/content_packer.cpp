#include "tools/content_packer.h"

#include "tools/cp1252_encoding.h"
#include "tools/cpp_array_writer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <toml++/toml.h>

const std::array<const char*, SUBJECT_AREA_COUNT + 1> AREA_SOURCE_FILES{
    "",
    "area1-allgemeine-fischkunde.toml",
    "area2-spezielle-fischkunde.toml",
    "area3-gewaesserkunde-und-fischhege.toml",
    "area4-natur-und-tierschutz.toml",
    "area5-geraetekunde.toml",
    "area6-gesetzeskunde.toml",
};
const char* const SPECIES_SOURCE_FILE = "fish-species.toml";
const char* const TACKLE_SOURCE_FILE = "tackle.toml";

namespace {

constexpr std::array<const char*, 3> ANSWER_PREFIXES{"a) ", "b) ", "c) "};
// The one stored answer that has a blank before its letter: area 3, question 47, answer c.
constexpr int BLANK_PREFIX_AREA = 3;
constexpr int BLANK_PREFIX_QUESTION = 47;
constexpr int BLANK_PREFIX_ANSWER = 3;
constexpr const char* TASK_BEGINNING = "Stellen Sie";
constexpr const char* TASK_ENDING = "waidgerecht zusammen.";
constexpr std::array<const char*, TACKLE_SLOT_COUNT + 1> SLOT_KINDS{
    "",     "Rod",  "Reel",       "Line",      "BiteIndicator", "Weights", "Leader",   "Swivel",
    "Hook", "Bait", "LandingAid", "Measuring", "Stunning",      "Killing", "MouthGag", "HookRemoval"};

// How a text reads to the candidate: blanks around and between its words and the case of its
// letters do not make two texts ask or answer anything different, so they are left out.
std::string Reading(const std::string& text) {
    std::string encoded;
    std::string problem;
    if (!EncodeCp1252(text, encoded, problem)) {
        encoded = text;
    }
    for (char& c : encoded) {
        const auto byte = static_cast<unsigned char>(c);
        // Ä, Ö and Ü stand 0x20 below ä, ö and ü in cp1252, as the ASCII capitals do.
        if ((byte >= 'A' && byte <= 'Z') || byte == 0xC4 || byte == 0xD6 || byte == 0xDC) {
            c = static_cast<char>(byte + 0x20);
        }
    }
    std::istringstream words(encoded);
    std::string reading;
    for (std::string word; words >> word;) {
        reading += (reading.empty() ? "" : " ") + word;
    }
    return reading;
}

const std::regex PICTURE_FILE_FORM("fisch(0[1-9]|[1-3][0-9]|4[0-4])\\.jpg");
const std::regex SIZE_FORM("bis (ca\\. )?[1-9][0-9]* cm");
const std::string DATE = "(0[1-9]|[12][0-9]|3[01])\\.(0[1-9]|1[0-2])";
const std::string LENGTH = "[1-9][0-9]* cm";
const std::regex
    PROTECTION_FORM("Nicht geschützt|Ganzjährig geschützt|Beachten Sie die lokalen Schutzbestimmungen|"
                    "Schonzeit: " +
                    DATE + "-" + DATE + "   Mindestmaß: " + LENGTH + "|Keine Schonzeit   Mindestmaß: " +
                    LENGTH + "|Schonzeit: " + DATE + "-" + DATE + "   Kein Mindestmaß");

class Packer {
public:
    explicit Packer(std::filesystem::path directory) : directory_(std::move(directory)) {}

    PackResult Run() {
        for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
            StartSection(area);
            PackQuestions(area);
        }
        StartSection(SPECIES_SECTION);
        PackSpecies();
        PackTackle();
        return std::move(result_);
    }

private:
    void Error(const std::string& file, const std::string& record, const std::string& rule) {
        result_.errors.push_back(file + ": " + record + ": " + rule);
    }

    void StartSection(int section) {
        result_.content.sectionStarts[section - 1] = result_.content.block.size();
    }

    bool Load(const char* file, toml::table& table) {
        try {
            table = toml::parse_file((directory_ / file).string());
            return true;
        } catch (const toml::parse_error& error) {
            std::ostringstream where;
            where << "line " << error.source().begin.line;
            Error(file, where.str(), std::string(error.description()));
            return false;
        }
    }

    // Checks one text and appends it to the block.
    void Add(const std::string& file, const std::string& record, const std::string& text) {
        std::string encoded;
        std::string problem;
        if (!EncodeCp1252(text, encoded, problem)) {
            Error(file, record, problem);
        } else if (encoded.find_first_of("\r\n") != std::string::npos) {
            Error(file, record, "contains a line break");
        } else if (encoded.size() > static_cast<std::size_t>(MAX_CONTENT_TEXT_LENGTH)) {
            Error(file, record,
                  "has " + std::to_string(encoded.size()) + " characters, at most " +
                      std::to_string(MAX_CONTENT_TEXT_LENGTH) + " are allowed");
        }
        result_.content.block.insert(result_.content.block.end(), encoded.begin(), encoded.end());
        result_.content.block.push_back(0);
    }

    bool OnlyKeys(const std::string& file, const std::string& record, const toml::table& table,
                  std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : table) {
            if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) {
                Error(file, record, "unknown key \"" + std::string(key.str()) + "\"");
                return false;
            }
        }
        return true;
    }

    const toml::array* Records(const std::string& file, const toml::table& table, const char* key,
                               std::size_t expected, const char* what) {
        const toml::array* records = table[key].as_array();
        const std::size_t count = records == nullptr ? 0 : records->size();
        if (count != expected) {
            Error(file, "file",
                  std::to_string(count) + " " + what + ", " + std::to_string(expected) + " expected");
            return nullptr;
        }
        return records;
    }

    // A value of another type is reported as such: taken as an empty text, it would be reported
    // under the text's own rule, misleadingly. `what` names the field; empty when the record is
    // the text itself.
    std::optional<std::string> Text(const std::string& file, const std::string& record,
                                    const std::string& what, const toml::node* node) {
        const std::string subject = what.empty() ? "" : what + " ";
        if (node == nullptr) {
            Error(file, record, subject + "is missing");
        } else if (const toml::value<std::string>* text = node->as_string()) {
            return text->get();
        } else {
            Error(file, record, subject + "is not a string");
        }
        return std::nullopt;
    }

    void PackQuestions(int area) {
        const std::string file = AREA_SOURCE_FILES[area];
        toml::table table;
        const toml::array* questions = nullptr;
        if (Load(file.c_str(), table)) {
            questions = Records(file, table, "question", static_cast<std::size_t>(AREA_QUESTION_COUNT[area]),
                                "questions");
        }
        for (int number = 1; number <= AREA_QUESTION_COUNT[area]; ++number) {
            const toml::node* node =
                questions == nullptr ? nullptr : questions->get(static_cast<std::size_t>(number - 1));
            if (node != nullptr && !node->is_table()) {
                Error(file, "question " + std::to_string(number), "is not a table");
            }
            PackQuestion(file, area, number, node == nullptr ? nullptr : node->as_table());
        }
    }

    void PackQuestion(const std::string& file, int area, int number, const toml::table* question) {
        const std::string record = "question " + std::to_string(number);
        std::array<std::string, TEXTS_PER_QUESTION> texts;
        if (question != nullptr && OnlyKeys(file, record, *question, {"text", "answers", "right"})) {
            const auto text = (*question)["text"].value<std::string>();
            const toml::array* answers = (*question)["answers"].as_array();
            const auto right = (*question)["right"].value<std::string>();
            if (!text || answers == nullptr || answers->size() != ANSWER_PREFIXES.size() || !right ||
                !answers->is_homogeneous<std::string>()) {
                Error(file, record, "needs a text, three answers and the right answer, all as strings");
            } else {
                texts[0] = *text;
                for (std::size_t answer = 0; answer < ANSWER_PREFIXES.size(); ++answer) {
                    texts[answer + 1] = *(*answers)[answer].value<std::string>();
                }
                texts[4] = *right;
                CheckQuestion(file, record, area, number, texts);
            }
        }
        for (const std::string& text : texts) {
            Add(file, record, text);
        }
    }

    void CheckQuestion(const std::string& file, const std::string& record, int area, int number,
                       const std::array<std::string, TEXTS_PER_QUESTION>& texts) {
        if (texts[0].empty()) {
            Error(file, record, "the question text is empty");
        } else if (const auto [first, added] =
                       questionReadings_.emplace(Reading(texts[0]), record + " of " + file);
                   !added) {
            Error(file, record, "reads the same as " + first->second);
        }
        std::array<std::string, ANSWER_PREFIXES.size()> answerReadings;
        for (int answer = 1; answer <= 3; ++answer) {
            const std::string& text = texts[static_cast<std::size_t>(answer)];
            std::string prefix = ANSWER_PREFIXES[static_cast<std::size_t>(answer - 1)];
            if (area == BLANK_PREFIX_AREA && number == BLANK_PREFIX_QUESTION &&
                answer == BLANK_PREFIX_ANSWER) {
                prefix = " " + prefix;
            }
            if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) {
                Error(file, record,
                      "answer " + std::to_string(answer) + " does not begin with \"" + prefix +
                          "\" followed by its text");
            } else {
                answerReadings[static_cast<std::size_t>(answer - 1)] = Reading(text.substr(prefix.size()));
            }
        }
        for (std::size_t first = 0; first < answerReadings.size(); ++first) {
            for (std::size_t second = first + 1; second < answerReadings.size(); ++second) {
                if (!answerReadings[first].empty() && answerReadings[first] == answerReadings[second]) {
                    Error(file, record,
                          "answers " + std::to_string(first + 1) + " and " + std::to_string(second + 1) +
                              " read the same");
                }
            }
        }
        if (texts[4] != "1" && texts[4] != "2" && texts[4] != "3") {
            Error(file, record, "the right answer \"" + texts[4] + "\" is not \"1\", \"2\" or \"3\"");
        }
    }

    void PackSpecies() {
        const std::string file = SPECIES_SOURCE_FILE;
        toml::table table;
        const toml::array* species = nullptr;
        if (Load(SPECIES_SOURCE_FILE, table)) {
            species = Records(file, table, "species", static_cast<std::size_t>(SPECIES_COUNT), "species");
        }
        std::set<std::string> pictureFiles;
        for (int number = 1; number <= SPECIES_COUNT; ++number) {
            const std::string record = "species " + std::to_string(number);
            const toml::table* entry =
                species == nullptr ? nullptr : (*species)[static_cast<std::size_t>(number - 1)].as_table();
            std::array<std::string, TEXTS_PER_SPECIES> texts;
            if (entry != nullptr &&
                OnlyKeys(file, record, *entry, {"picture_file", "name", "size", "protection"})) {
                const char* keys[] = {"picture_file", "name", "size", "protection"};
                std::array<std::optional<std::string>, TEXTS_PER_SPECIES> fields;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    fields[i] = Text(file, record, keys[i], entry->get(keys[i]));
                    texts[i] = fields[i].value_or(std::string());
                }
                if (fields[0] && !std::regex_match(texts[0], PICTURE_FILE_FORM)) {
                    Error(file, record,
                          "picture file \"" + texts[0] + "\" is not \"fischNN.jpg\" with NN from 01 to 44");
                } else if (fields[0] && !pictureFiles.insert(texts[0]).second) {
                    Error(file, record, "picture file \"" + texts[0] + "\" is used twice");
                }
                if (fields[1] && texts[1].empty()) {
                    Error(file, record, "the name is empty");
                }
                if (fields[2] && !std::regex_match(texts[2], SIZE_FORM)) {
                    Error(file, record, "size \"" + texts[2] + "\" is not \"bis ca. N cm\" or \"bis N cm\"");
                }
                if (fields[3] && !std::regex_match(texts[3], PROTECTION_FORM)) {
                    Error(file, record, "protection \"" + texts[3] + "\" is not in one of the allowed forms");
                }
            }
            for (const std::string& text : texts) {
                Add(file, record, text);
            }
        }
    }

    void PackTackle() {
        const std::string file = TACKLE_SOURCE_FILE;
        toml::table table;
        const bool loaded = Load(TACKLE_SOURCE_FILE, table);
        StartSection(TACKLE_TASK_SECTION);
        const toml::array* tasks =
            loaded ? Records(file, table, "tasks", TACKLE_TASK_COUNT, "tasks") : nullptr;
        for (int number = 1; number <= TACKLE_TASK_COUNT; ++number) {
            const std::string record = "task " + std::to_string(number);
            const std::optional<std::string> task =
                tasks == nullptr ? std::nullopt
                                 : Text(file, record, "", tasks->get(static_cast<std::size_t>(number - 1)));
            if (task &&
                (task->rfind(TASK_BEGINNING, 0) != 0 || task->size() < std::string(TASK_ENDING).size() ||
                 task->compare(task->size() - std::string(TASK_ENDING).size(), std::string::npos,
                               TASK_ENDING) != 0)) {
                Error(file, record,
                      std::string("does not begin with \"") + TASK_BEGINNING + "\" and end with \"" +
                          TASK_ENDING + "\"");
            }
            Add(file, record, task.value_or(std::string()));
        }
        const toml::array* slots =
            loaded ? Records(file, table, "slot", TACKLE_SLOT_COUNT, "slots") : nullptr;
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            StartSection(FIRST_OPTION_SECTION + slot - 1);
            PackSlot(file, slot,
                     slots == nullptr ? nullptr : (*slots)[static_cast<std::size_t>(slot - 1)].as_table());
        }
    }

    void PackSlot(const std::string& file, int slot, const toml::table* entry) {
        const std::string record = "slot " + std::to_string(slot);
        // The option list begins with the empty entry that stands for "nothing chosen".
        Add(file, record, "");
        const toml::array* options = nullptr;
        if (entry != nullptr && OnlyKeys(file, record, *entry, {"kind", "options"})) {
            const char* const expectedKind = SLOT_KINDS[static_cast<std::size_t>(slot)];
            const std::optional<std::string> kind = Text(file, record, "kind", entry->get("kind"));
            if (kind && *kind != expectedKind) {
                Error(file, record, "kind \"" + *kind + "\" where \"" + expectedKind + "\" belongs");
            }
            const toml::node* list = entry->get("options");
            options = list == nullptr ? nullptr : list->as_array();
            const std::size_t count = options == nullptr ? 0 : options->size();
            const auto expected = static_cast<std::size_t>(SLOT_OPTION_COUNT[static_cast<std::size_t>(slot)]);
            if (list != nullptr && options == nullptr) {
                Error(file, record, "options is not an array");
            } else if (count != expected) {
                Error(file, record,
                      std::to_string(count) + " options, " + std::to_string(expected) + " expected");
                options = nullptr;
            }
        }
        for (int option = 1; option <= SLOT_OPTION_COUNT[static_cast<std::size_t>(slot)]; ++option) {
            const std::string what = "option " + std::to_string(option);
            const std::optional<std::string> text =
                options == nullptr
                    ? std::nullopt
                    : Text(file, record, what, options->get(static_cast<std::size_t>(option - 1)));
            if (text && text->empty()) {
                Error(file, record, what + " is empty");
            }
            Add(file, record, text.value_or(std::string()));
        }
    }

    std::filesystem::path directory_;
    PackResult result_;
    // How each question text of the areas packed so far reads, with the first question that reads so.
    std::map<std::string, std::string> questionReadings_;
};

} // namespace

PackResult PackContentSources(const std::filesystem::path& textsDirectory) {
    return Packer(textsDirectory).Run();
}

std::string GenerateContentSource(const PackedContent& content) {
    std::ostringstream out;
    out << "// Generated by content-packer from the sources in content/texts. Do not edit.\n"
           "#include \"content/content_texts.h\"\n\nnamespace {\n\n";
    WriteByteArray(out, "kBlock", content.block);
    out << "\n} // namespace\n\nconst ContentBlock ContentTexts{kBlock, sizeof kBlock, {";
    for (std::size_t i = 0; i < content.sectionStarts.size(); ++i) {
        out << (i == 0 ? "" : ", ") << content.sectionStarts[i];
    }
    out << "}};\n";
    return out.str();
}
